/*
 * Seals values with XChaCha20-Poly1305 on their way into the inner store and opens them on the way
 * back. A write finds or makes the key, seals the changes one by one and hands them on as one
 * list, so that the inner store can save them together. A read only looks for a key and never
 * makes one.
 */
#include "Services/SealedStore.h"

#include <sodium.h>

#include "Core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(sizeof(SealingKey::Bytes) == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The nonce, then the cipher text. The name is authenticated too, so values cannot be swapped.
std::string seal(const std::string& name, const std::string& value, const SealingKey::Bytes& key) {
    // With a nonce of 24 bytes and a tag of 16, a value of 5 bytes gives a box of 45.
    std::string box(kNonceBytes + value.size() + kTagBytes, '\0');
    // The nonce must be new for each box, since using one twice with the same key would reveal how
    // the values relate.
    randombytes_buf(box.data(), kNonceBytes);
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytesOf(box) + kNonceBytes, nullptr, bytesOf(value),
                                               value.size(), bytesOf(name), name.size(), nullptr,
                                               bytesOf(box), key.data());
    return box;
}

std::optional<std::string> unseal(const std::string& name, const std::string& box,
                                  const SealingKey::Bytes& key) {
    // In a shorter box the subtraction below would wrap round to a huge size. Exactly 40 bytes is
    // a sealed empty value.
    if (box.size() < kNonceBytes + kTagBytes) return std::nullopt;
    std::string value(box.size() - kNonceBytes - kTagBytes, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            bytesOf(value), nullptr, nullptr, bytesOf(box) + kNonceBytes, box.size() - kNonceBytes,
            bytesOf(name), name.size(), bytesOf(box), key.data()) != 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::string> SealedStore::read(const std::string& key) const {
    const auto box = sealed_.read(key);
    if (!box) return std::nullopt;
    // The key is sought only once there is a box, so reading an absent value does not touch the
    // keyring.
    const SealingKey::Bytes* secret = sealingKey_.find();
    auto value = secret ? unseal(key, *box, *secret) : std::nullopt;
    if (!value) logWarning("The protected value " + key + " cannot be opened");
    return value;
}

bool SealedStore::write(const Changes& changes) {
    const SealingKey::Bytes* secret = sealingKey_.findOrMake();
    if (!secret) {
        logWarning("Cannot save a protected value: there is no place for the key");
        return false;
    }
    Changes boxes;
    // Only the value is hidden; the name goes into the inner store as it is.
    for (const auto& [key, value] : changes) boxes.emplace_back(key, seal(key, value, *secret));
    return sealed_.write(boxes);
}

}  // namespace engine
