/*
 * Computes an MD5 digest from a stream of bytes. update gathers them in a 64-byte block and
 * digests it into the four state words whenever it is full, finalize sends its padding the same
 * way, and hexdigest prints the state. An object that has been finalized needs init before it
 * takes another text.
 */
#include "Utils/md5.h"

#include <bit>
#include <cmath>

#include "Core/Format.h"

namespace {

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The sine takes radians and starts at 1, so step 0 gives 0xd76aa478.
std::uint32_t sineConstant(int step) {
    return static_cast<std::uint32_t>(std::abs(std::sin(step + 1.0)) * 4294967296.0);
}

}  // namespace

void MD5::init() {
    state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    length = 0;
    isFinal = false;
}

void MD5::update(std::string_view bytes) {
    for (const char byte : bytes) {
        block[length++ % block.size()] = byte;
        if (length % block.size() == 0) digestBlock();
    }
}

MD5& MD5::finalize() {
    if (isFinal) return *this;
    // Taken before the padding, which update adds to length as well.
    const std::uint64_t bitCount = length * 8;
    // After 3 bytes come 0x80 and 52 zeros, and the bit count fills the block; 56 bytes need a
    // second block.
    std::string padding = "\x80";
    while ((length + padding.size()) % block.size() != block.size() - 8) padding += '\0';
    for (int i = 0; i < 8; ++i) padding += static_cast<char>(bitCount >> 8 * i);
    update(padding);
    isFinal = true;
    return *this;
}

std::string MD5::hexdigest() const {
    std::string digits;
    if (!isFinal) return digits;
    for (const std::uint32_t word : state) {
        for (int i = 0; i < 4; ++i) digits += engine::format("%02x", word >> 8 * i & 0xFF);
    }
    return digits;
}

void MD5::digestBlock() {
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d,
                                       c ^ (b | ~d)};
        const int indexes[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        std::uint32_t word = 0;
        // The lowest byte comes first, whatever the machine's own byte order.
        for (int i = 3; i >= 0; --i) word = word << 8 | block[indexes[round] % 16 * 4 + i];

        const std::uint32_t sum = a + mixes[round] + sineConstant(step) + word;
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

std::string md5(const std::string& text) {
    MD5 digest;
    digest.update(text);
    return digest.finalize().hexdigest();
}
