/*
 * Converts between UTF-8, UTF-16 and UTF-32 in two steps: the input is first repaired, then handed
 * to the unchecked converters of the utf8 library, which rely on well-formed text.
 */
#include "Core/Utf.h"

#include <utf8.h>
#include <iterator>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

std::string wellFormed(std::string_view text) {
    std::string result;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    const std::string valid = wellFormed(text);
    std::u16string result;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::u32string toUtf32(std::string_view text) {
    const std::string valid = wellFormed(text);
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string toUtf8(std::u16string_view text) {
    std::u16string valid(text);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        // For the last unit, valid[i + 1] is the string's terminating zero, so a lead surrogate at
        // the end counts as alone. D83D DE00 is a pair and is skipped whole; in D83D 0041 the
        // first unit becomes FFFD.
        if (isLeadSurrogate(valid[i]) && isTrailSurrogate(valid[i + 1])) {
            ++i;
        } else if (isLeadSurrogate(valid[i]) || isTrailSurrogate(valid[i])) {
            valid[i] = kReplacement;
        }
    }
    std::string result;
    utf8::unchecked::utf16to8(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

}  // namespace engine
