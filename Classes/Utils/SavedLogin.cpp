#include "Utils/SavedLogin.h"

#include "Utils/Settings.h"

namespace savedLogin {

int kind() {
    const int saved = settings().integer(key::kLoginKind, kNone);
    // Credentials are removed when the kind that should replace them could not be written.
    return saved == kOwnAccount && credentials().user.empty() ? kNone : saved;
}

Credentials credentials() {
    return {protectedStorage().text(key::kUsername), protectedStorage().text(key::kPassword)};
}

namespace {

// Where the kind stays as it was, the saved credentials, which may be another player's, must not
// be used under it.
void saveKind(Kind kind) {
    if (settings().setInteger(key::kLoginKind, kind)) return;
    protectedStorage().write({{key::kUsername, ""}, {key::kPassword, ""}});
}

}  // namespace

void saveOwnAccount(const Credentials& accepted) {
    const bool isStored = protectedStorage().write(
        {{key::kUsername, accepted.user}, {key::kPassword, accepted.password}});
    saveKind(isStored ? kOwnAccount : kNone);
}

void saveSocial() {
    saveKind(kSocial);
}

void savePassword(const std::string& password) {
    if (!protectedStorage().setText(key::kPassword, password)) saveKind(kNone);
}

}  // namespace savedLogin
