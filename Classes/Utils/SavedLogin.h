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

// A Kind, unless the settings hold something else. kOwnAccount comes only with a saved user name.
int kind();
Credentials credentials();

// When the credentials cannot be stored the kind becomes kNone, so that older ones are not used in
// their place; when the kind cannot be written, the credentials are removed, so that no own-account
// login is made with another player's. A kind that stays kSocial then still starts the phone's
// social login at the next start. Where neither store can be written, the earlier login stays.
void saveOwnAccount(const Credentials& accepted);
// Leaves the credentials as they are, unless the kind cannot be written.
void saveSocial();
// When the password cannot be stored the kind becomes kNone, and the next start shows the form.
void savePassword(const std::string& password);

}  // namespace savedLogin
