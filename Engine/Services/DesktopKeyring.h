#pragma once

#include <string>
#include <utility>

#include "Services/Keyring.h"

namespace engine {

// The desktop's keyring, through libsecret. Where no message bus is running it fails at once and
// starts none; a keyring that does not answer is given up after a while.
class DesktopKeyring final : public Keyring {
public:
    // The secret is filed, and shown to the user, under the application's name.
    explicit DesktopKeyring(std::string application) : application_(std::move(application)) {}

    std::optional<std::string> lookUp() override;
    bool store(const std::string& secret) override;

private:
    std::string application_;
    bool isBroken_ = false;
};

}  // namespace engine
