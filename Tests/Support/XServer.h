#pragma once

#include <string>

#include "Support/Process.h"

namespace test {

// A virtual X server of the test's own, with one screen, that ends with the test.
class XServer {
public:
    XServer();

    // ":N" once it takes connections; empty when it did not start, and `output` says why.
    const std::string& name();
    std::string output() const { return process_.output(); }

private:
    Process process_;
    std::string name_;
};

}  // namespace test
