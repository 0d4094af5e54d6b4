#include "Api/Query.h"

#include <utf8cpp/utf8.h>
#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {
namespace {

constexpr size_t kDigestLength = 32;
constexpr size_t kLongestIdentifier = 128;

bool isPrintable(const std::string& text) {
    return utf8::is_valid(text.begin(), text.end()) &&
           std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

}  // namespace

std::string Query::text(const std::string& key) {
    const auto found = parameters_.find(key);
    if (found != parameters_.end() && isPrintable(found->second)) return found->second;
    reject(key);
    return {};
}

std::string Query::rawText(const std::string& key) {
    std::string value = text(key);
    std::ranges::replace(value, ' ', '+');
    return value;
}

int64_t Query::number(const std::string& key, int64_t most) {
    const std::string digits = text(key);
    const char* end = digits.data() + digits.size();
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error == std::errc() && stop == end && value >= 0 && value <= most) return value;
    reject(key);
    return 0;
}

std::string Query::digest(const std::string& key) {
    std::string value = text(key);
    if (value.size() == kDigestLength &&
        value.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return value;
    }
    reject(key);
    return {};
}

std::string Query::identifier(const std::string& key) {
    std::string value = text(key);
    if (isIdentifier(value)) return value;
    reject(key);
    return {};
}

void Query::reject(const std::string& key) {
    if (!fault_) fault_ = key;
}

bool isIdentifier(const std::string& text) {
    return !text.empty() && text.size() <= kLongestIdentifier &&
           std::ranges::all_of(text, [](unsigned char c) {
               return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.';
           });
}

}  // namespace server
