#include "Loader/AccountQuery.h"

#include "App/Application.h"
#include "Utils/Settings.h"
#include "Utils/md5.h"

namespace accountQuery {
namespace {

enum UpdateType { kPhone = 0, kPassword = 1 };

Query withCredentials(const char* endpoint, const Credentials& credentials) {
    return Query::game(endpoint)
        .addTyped("username", credentials.user)
        .add("password", md5(credentials.password))
        .add("deviceid", application().deviceId);
}

Query withInstallation(Query query) {
    return query.platform()
        .add("gcmid", settings().text(key::kPushToken))
        .language()
        .add("idads", application().getIdAds());
}

Query update(UpdateType type, const std::string& text) {
    return Query::game("updateaccount")
        .add("text", text)
        .add("type", type)
        .add("idusr", account().id)
        .language();
}

}  // namespace

Query logIn(const Credentials& credentials) {
    return withInstallation(
        withCredentials("loginnormal", credentials).add("version", Query::kVersion));
}

Query logInSocially(const std::string& token) {
    return withInstallation(Query::game("loginfb")
                                .add("token", token)
                                .add("version", Query::kVersion)
                                .add("deviceid", application().deviceId));
}

Query signUp(const Credentials& credentials) {
    return withInstallation(withCredentials("register", credentials));
}

Query changePassword(const std::string& password) {
    return update(kPassword, md5(password));
}

Query changePhone(const std::string& number) {
    return update(kPhone, number);
}

}  // namespace accountQuery
