#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace engine {

// Clean-ups that run together, the last one added first. Main thread only.
class CleanUps {
public:
    void add(std::function<void()> cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }
    void run();

private:
    std::vector<std::function<void()>> cleanUps_;
};

// Main thread. Clean-ups run when the engine ends, the last one first.
void atEndOfRun(std::function<void()> cleanUp);
void endRun();

// A static that is made on first use and destroyed by the clean-up that it hands to `atEnd`, so
// that what comes after starts afresh. Main thread only.
template <class T, void (*atEnd)(std::function<void()>)>
class ScopedStatic {
public:
    T& operator*() {
        if (!value_) {
            value_.emplace();
            atEnd([this] { value_.reset(); });
        }
        return *value_;
    }
    T* operator->() { return &**this; }
    bool exists() const { return value_.has_value(); }

private:
    std::optional<T> value_;
};

// Belongs to one run of the engine: destroyed when the engine ends, so that the next run in the
// same process starts afresh.
template <class T>
using RunLocal = ScopedStatic<T, atEndOfRun>;

// Main thread. A process just ends; these clean-ups are for a test that stands for a new process.
// Its end also drops whatever was posted to the main thread.
void atEndOfProcess(std::function<void()> cleanUp);
void endProcess();

// Lasts as long as the process, across the runs of the engine in it. The host's Java side may go on
// calling after a run has ended, into the next run, and what the game knows of that lasts as long.
template <class T>
using ProcessLocal = ScopedStatic<T, atEndOfProcess>;

}  // namespace engine
