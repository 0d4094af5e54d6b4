#pragma once

#include <unistd.h>
#include <string>

namespace test {

// A loopback address that no other thread on this machine gets. The local servers' ports are fixed,
// so tests that run side by side differ in their address.
inline std::string ownAddress() {
    const int id = gettid();
    return "127." + std::to_string(128 + (id >> 16)) + "." + std::to_string((id >> 8) & 255) + "." +
           std::to_string(id & 255);
}

}  // namespace test
