#pragma once

#include <chrono>
#include <thread>

namespace test {

// Waits for another thread or process to make the condition true. The limit only ends a hang.
template <class Condition>
bool eventually(Condition holds) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + 60s;
    while (!holds()) {
        if (steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace test
