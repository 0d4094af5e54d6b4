/*
 * Puts request addresses together: a static function picks the server and its base path, and each
 * chained call adds one key=value pair through append. Append copies the value as it stands, so
 * any escaping has to happen before it.
 */
#include "Loader/Query.h"

#include "App/Application.h"
#include "Utils/Deployment.h"
#include "Utils/GameUtil.h"
#include "Utils/StringUtil.h"

namespace {

Query onServer(const std::string& host, const char* basePath, const char* endpoint) {
    return Query("http://" + host + ":7982" + basePath + endpoint);
}

}  // namespace

Query Query::game(const char* endpoint) {
    return onServer(deployment::gameHost(), "/dadadadu/service/", endpoint);
}

Query Query::payment(const char* endpoint) {
    return onServer(deployment::paymentHost(), "/paymentgame/naptien/", endpoint);
}

Query Query::advertising(const char* endpoint) {
    return onServer(deployment::adHost(), "/MiniGame/service/", endpoint);
}

Query& Query::add(const char* key, std::int64_t value) {
    return append(key, std::to_string(value));
}

Query& Query::add(const char* key, const std::string& value) {
    return append(key, StringUtil::escapeRaw(value));
}

Query& Query::addTyped(const char* key, const std::string& value) {
    return append(key, GameUtil::encodeInput(value));
}

Query& Query::platform() {
    return append("platform", "ANDROID");
}

Query& Query::language() {
    return add("language", application().language);
}

Query& Query::deviceLanguage() {
    return add("lang", engine::services().languageCode);
}

Query& Query::append(const char* key, const std::string& value) {
    // The constructor ends the text with "?", so the first parameter needs no "&". In "a?" the "?"
    // is at 1, the last index; in "a?x=1" the last index is 4, so "&" follows.
    if (text.find('?') != text.size() - 1) text += '&';
    text.append(key).append("=").append(value);
    return *this;
}
