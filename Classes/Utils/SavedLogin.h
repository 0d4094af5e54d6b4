#pragma once

#include <cstddef>
#include <string>

// The user name and password of an own account, as typed.
struct Credentials {
    // In bytes, for each of the two.
    static constexpr std::size_t kMinLength = 6;

    std::string user;
    std::string password;
};

// The last successful login, kept for the next one. The credentials are in the protected storage
// and nowhere else.
namespace savedLogin {

enum Kind { kNone = -1, kOwnAccount = 0, kSocial = 1 };

// A Kind, unless the settings hold something else.
int kind();
Credentials credentials();

// When the credentials cannot be stored the kind becomes kNone, so that older ones, which may be
// another player's, are not used in their place.
void saveOwnAccount(const Credentials& accepted);
// Leaves the credentials as they are.
void saveSocial();
void savePassword(const std::string& password);

}  // namespace savedLogin
