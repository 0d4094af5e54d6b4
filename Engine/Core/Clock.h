#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The wall clock; safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t millisecondsSinceEpoch() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t millisecondsSinceEpoch() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace engine
