#pragma once

#include <string>
#include <string_view>

namespace engine {

// None of these fails: what is not well-formed becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u16string_view text);

// Whether a UTF-16 unit is the second half of a character.
constexpr bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace engine
