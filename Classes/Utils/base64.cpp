/*
 * Turns bytes into base64 text and back. Both directions push their input into the low end of
 * `bits` and take finished groups off the top of the `bitCount` bits still waiting.
 */
#include "Utils/base64.h"

#include <string_view>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64_encode(const unsigned char* bytes, unsigned int length) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (unsigned int i = 0; i < length; ++i) {
        // Used bits are not cleared: the mask 63 hides them.
        bits = bits << 8 | bytes[i];
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // The byte 0x4D gives "T" and leaves the bits 01, which become 010000, "Q"; padding makes it
    // "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const std::size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) break;
        bits = bits << 6 | value;
        for (bitCount += 6; bitCount >= 8; bitCount -= 8)
            bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    return bytes;
}
