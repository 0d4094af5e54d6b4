#include "Utils/StringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Core/Format.h"
#include "Utils/Deployment.h"
#include "Utils/Util.h"

namespace {

// Not strtof: the Java runtime sets the locale, and a Vietnamese one expects a decimal comma.
float toFloat(const std::string& text) {
    const std::size_t start = std::min(text.find_first_not_of(" \t\r\n+"), text.size());
    float value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::string quarterText(float fraction) {
    if (fraction > 0.5f) return "3/4";
    if (fraction > 0.25f) return "1/2";
    return fraction > 0 ? "1/4" : "";
}

}  // namespace

void StringUtil::split(const std::string& text, const std::string& separator, Pieces& out) {
    Pieces pieces;
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    out = std::move(pieces);
}

void StringUtil::split(const std::string& text, char separator, Pieces& out) {
    split(text, std::string(1, separator), out);
    if (out.back().empty()) out.pop_back();
}

StringUtil::Pieces StringUtil::split(const std::string& text, char separator) {
    Pieces pieces;
    split(text, separator, pieces);
    return pieces;
}

std::string StringUtil::join(const Pieces& pieces, char separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string StringUtil::replaceAll(const std::string& text, const std::string& from,
                                   const std::string& to) {
    std::string haystack = text;
    std::string needle = from;
    upper(haystack);
    upper(needle);
    std::string result;
    std::size_t start = 0;
    while (!needle.empty()) {
        const std::size_t found = haystack.find(needle, start);
        if (found == std::string::npos) break;
        result.append(text, start, found - start).append(to);
        start = found + needle.size();
    }
    return result.append(text, start);
}

void StringUtil::upper(std::string& text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
}

bool StringUtil::contain(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string StringUtil::getAvatarFacebook(const std::string& id) {
    // The id comes from a server and must stay one segment of the path.
    const std::string segment = replaceAll(replaceAll(escapeRaw(id), "/", "%2F"), "?", "%3F");
    return "https://" + deployment::pictureHost() + "/" + segment +
           "/picture?type=large&width=256&height=256";
}

std::string StringUtil::convertFloat2Hs(const std::string& value, bool compact) {
    const float number = toFloat(value);
    const float magnitude = std::abs(number);
    const std::string sign = number < 0 ? "-" : "";
    const std::string whole = std::to_string(Util::wholeCoins(magnitude));
    const std::string quarter = quarterText(magnitude - std::floor(magnitude));
    if (compact && quarter.empty()) return sign + whole;
    if (compact && magnitude < 1) return sign + quarter;
    return sign + whole + " " + quarter;
}

std::string StringUtil::convertFloat2String(double value) {
    constexpr int kDecimals = 3;
    if (!std::isfinite(value) || std::abs(value) < 0.0005) value = 0;
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> buffer{};
    char* end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, kDecimals).ptr;

    std::string decimals(end - kDecimals, end);
    while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
    return groupDigits({buffer.data(), end - kDecimals - 1}) + "," + decimals;
}

std::string StringUtil::convertTime(const std::string& text) {
    return text.substr(0, text.rfind(':'));
}

std::string StringUtil::groupDigits(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (std::size_t end = number.size(); end > firstDigit + 3; end -= 3)
        number.insert(end - 3, 1, '.');
    return number;
}

std::int64_t StringUtil::toInteger(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string StringUtil::escapeRaw(const std::string& value) {
    std::string escaped;
    for (const unsigned char byte : value) {
        if (byte <= ' ' || byte >= 0x7F || byte == '&' || byte == '#') {
            escaped += engine::format("%%%02X", byte);
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}
