#pragma once

#include <functional>
#include <optional>

namespace engine {

// Main thread. Clean-ups run when the engine ends, the last one first.
void atEndOfRun(std::function<void()> cleanUp);
void endRun();

// A static that belongs to one run of the engine: made on first use and destroyed when the engine
// ends, so that the next run in the same process starts afresh. Main thread only.
template <class T>
class RunLocal {
public:
    T& operator*() {
        if (!value_) {
            value_.emplace();
            atEndOfRun([this] { value_.reset(); });
        }
        return *value_;
    }
    T* operator->() { return &**this; }
    bool exists() const { return value_.has_value(); }

private:
    std::optional<T> value_;
};

}  // namespace engine
