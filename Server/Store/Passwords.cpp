#include "Store/Passwords.h"

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <sodium.h>
#include <array>

namespace server {

std::string passwordDigest(const std::string& password) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> bytes{};
    EVP_Digest(password.data(), password.size(), bytes.data(), nullptr, EVP_md5(), nullptr);
    std::array<char, 2 * MD5_DIGEST_LENGTH + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

std::optional<std::string> hashDigest(const std::string& digest) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (sodium_init() < 0 || crypto_pwhash_str(hash.data(), digest.data(), digest.size(),
                                               crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                               crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return std::nullopt;
    }
    return hash.data();
}

bool digestMatches(const std::string& digest, const std::string& hash) {
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.c_str(), digest.data(), digest.size()) == 0;
}

}  // namespace server
