#pragma once

#include <optional>
#include <string>

namespace engine {

// A safe place for one secret text. Calls may block while the user is asked to unlock it.
class Keyring {
public:
    virtual ~Keyring() = default;

    // Nothing when it holds no secret or cannot be reached.
    virtual std::optional<std::string> lookUp() = 0;
    virtual bool store(const std::string& secret) = 0;
};

}  // namespace engine
