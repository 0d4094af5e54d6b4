#include "Services/SealingKey.h"

#include <sodium.h>
#include <utility>

#include "Core/Log.h"
#include "Services/Files.h"

namespace engine {
namespace {

std::string randomKeyInHex() {
    SealingKey::Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    std::string hex(2 * bytes.size(), '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

SealingKey::SealingKey(Keyring& keyring, std::string filePath)
    : keyring_(keyring), filePath_(std::move(filePath)) {}

SealingKey::~SealingKey() {
    if (bytes_) sodium_memzero(bytes_->data(), bytes_->size());
}

const SealingKey::Bytes* SealingKey::find() {
    if (!std::exchange(hasSearched_, true) && sodium_init() >= 0) {
        // The file comes first: what it has sealed must still open once a keyring turns up.
        if (adopt(readFile(filePath_))) {
            reportFile();
        } else {
            adopt(keyring_.lookUp());
        }
    }
    return bytes_ ? &*bytes_ : nullptr;
}

const SealingKey::Bytes* SealingKey::findOrMake() {
    if (find() || sodium_init() < 0) return find();
    // The keyring may have been locked at the first look, and its key must not be replaced.
    if (adopt(keyring_.lookUp())) return find();

    const std::string hex = randomKeyInHex();
    if (keyring_.store(hex)) {
        adopt(hex);
    } else if (writeFile(filePath_, hex)) {
        adopt(hex);
        reportFile();
    }
    return find();
}

bool SealingKey::adopt(const std::optional<std::string>& hex) {
    Bytes bytes;
    if (!hex || hex->size() != 2 * bytes.size() ||
        sodium_hex2bin(bytes.data(), bytes.size(), hex->data(), hex->size(), nullptr, nullptr,
                       nullptr) != 0) {
        return false;
    }
    bytes_ = bytes;
    return true;
}

void SealingKey::reportFile() const {
    logInfo("No keyring is in use; the protected storage's key is in the owner-only file " +
            filePath_);
}

}  // namespace engine
