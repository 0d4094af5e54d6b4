#pragma once

#include <array>
#include <optional>
#include <string>

#include "Services/Keyring.h"

namespace engine {

// The key of the protected storage. It lives in the keyring or, where that does not work, in an
// owner-only file. Neither is touched before the key is asked for. Main thread only.
class SealingKey {
public:
    using Bytes = std::array<unsigned char, 32>;

    SealingKey(Keyring& keyring, std::string filePath);
    ~SealingKey();

    // Null when there is none yet.
    const Bytes* find();
    // Null when a new one could not be kept anywhere.
    const Bytes* findOrMake();

private:
    bool adopt(const std::optional<std::string>& hex);
    void reportFile() const;

    Keyring& keyring_;
    std::string filePath_;
    std::optional<Bytes> bytes_;
    bool hasSearched_ = false;
};

}  // namespace engine
