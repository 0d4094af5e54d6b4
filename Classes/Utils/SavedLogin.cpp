#include "Utils/SavedLogin.h"

#include "Utils/Settings.h"

namespace savedLogin {

int kind() {
    return settings().integer(key::kLoginKind, kNone);
}

Credentials credentials() {
    return {protectedStorage().text(key::kUsername), protectedStorage().text(key::kPassword)};
}

void saveOwnAccount(const Credentials& accepted) {
    const bool isStored = protectedStorage().write(
        {{key::kUsername, accepted.user}, {key::kPassword, accepted.password}});
    settings().setInteger(key::kLoginKind, isStored ? kOwnAccount : kNone);
}

void saveSocial() {
    settings().setInteger(key::kLoginKind, kSocial);
}

void savePassword(const std::string& password) {
    protectedStorage().setText(key::kPassword, password);
}

}  // namespace savedLogin
