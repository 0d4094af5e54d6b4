#include "Web/Language.h"

namespace server {

std::string Language::say(const Phrase& phrase, const std::string& value) const {
    constexpr std::string_view kGap = "{}";
    std::string text = say(phrase);
    return text.replace(text.find(kGap), kGap.size(), value);
}

std::string formatCoins(int64_t coins) {
    constexpr size_t kGroup = 3;
    std::string digits = std::to_string(coins);
    for (size_t end = digits.size(); end > kGroup; end -= kGroup)
        digits.insert(end - kGroup, 1, '.');
    return digits;
}

}  // namespace server
