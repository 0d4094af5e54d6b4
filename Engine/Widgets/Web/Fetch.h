#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct Fetched {
    std::string body;
    // Where the body came from, after any redirects.
    std::string address;
};

// Asks for an http or https address. `done` is called later, once, on the main thread; with nothing
// when the request failed.
using Fetch = std::function<void(const std::string& address,
                                 std::function<void(std::optional<Fetched>)> done)>;

}  // namespace engine
