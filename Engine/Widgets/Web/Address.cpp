/*
 * Resolves a reference by giving libcurl first the base and then the reference, which it reads
 * relative to the address it already holds.
 */
#include "Widgets/Web/Address.h"

#include <curl/curl.h>
#include <memory>

namespace engine {
namespace {

constexpr const char* kBlanks = " \t\r\n";

std::string withoutFragmentAndBlanks(const std::string& reference) {
    std::string result = reference.substr(0, reference.find('#'));
    // For nothing but blanks the search gives npos, and npos + 1 is 0, so the whole text goes.
    result.erase(result.find_last_not_of(kBlanks) + 1);
    return result.erase(0, result.find_first_not_of(kBlanks));
}

}  // namespace

std::string resolveAddress(const std::string& base, const std::string& reference) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url) return {};
    for (const std::string& step : {base, reference}) {
        const std::string text = withoutFragmentAndBlanks(step);
        // A bare fragment such as "#top" is empty by now and leaves the base as the result.
        if (text.empty()) continue;
        if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) {
            return {};
        }
    }
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, CURLU_URLENCODE) != CURLUE_OK) return {};
    const std::string address = text;
    curl_free(text);
    return address.starts_with("http://") || address.starts_with("https://") ? address : "";
}

}  // namespace engine
