#pragma once

#include <random>

namespace engine {

// Both ends included. Main thread only.
inline int randomInt(int lowest, int highest) {
    static std::minstd_rand generator{std::random_device{}()};
    return std::uniform_int_distribution(lowest, highest)(generator);
}

}  // namespace engine
