/*
 * Checks the conversions between UTF-8, UTF-16 and UTF-32, for sound text and for broken input,
 * which must yield replacement marks and leave the characters around it whole.
 */
#include "Core/Utf.h"

#include <gtest/gtest.h>
#include <vector>

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;

TEST(Utf, VietnameseEmojiAndNulSurviveEveryConversion) {
    // The s suffix keeps the text behind the NUL, which a plain literal would lose. The emoji
    // takes four bytes, two UTF-16 units or one UTF-32 unit.
    const std::string text = "Đặt\0cược 😀"s;
    EXPECT_EQ(toUtf16(text), u"Đặt\0cược 😀"s);
    EXPECT_EQ(toUtf32(text), U"Đặt\0cược 😀"s);
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
}

TEST(Utf, BadUtf8BecomesAReplacementMarkAndSparesItsNeighbours) {
    // A broken sequence gives one mark as a whole, not one for each byte: the four bytes F4 90 80
    // 80 become a single U+FFFD. The last two cases break off at the end of the input.
    const std::pair<std::string, std::u32string> cases[] = {
        {"x\xFFz", U"x\uFFFDz"},
        {"x\x80z", U"x\uFFFDz"},
        {"x\xE1\xBAz", U"x\uFFFDz"},
        {"x\xC0\xAFz", U"x\uFFFDz"},          // an overlong "/"
        {"x\xED\xA0\x80z", U"x\uFFFDz"},      // a surrogate
        {"x\xF4\x90\x80\x80z", U"x\uFFFDz"},  // beyond the last character
        {"x\xF0\x9F\x98", U"x\uFFFD"},
        {"\xC3", U"\uFFFD"},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // With no terminator behind them, reading too far is seen by the address sanitizer.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        EXPECT_EQ(toUtf32({exact.data(), exact.size()}), expected);
        // Copying unit by unit is right only because no expected character lies above U+FFFF.
        EXPECT_EQ(toUtf16(bytes), std::u16string(expected.begin(), expected.end()));
    }
}

TEST(Utf, ALoneSurrogateBecomesAReplacementMark) {
    // In the last case the first high surrogate stands alone, yet the second must still pair with
    // the low one behind it to give U+1F600.
    const std::pair<std::u16string, std::string> cases[] = {
        {{u'x', 0xD83D}, "x\uFFFD"},
        {{0xD83D, u'z'}, "\uFFFDz"},
        {{0xDE00, 0xD83D}, "\uFFFD\uFFFD"},
        {{0xD83D, 0xD83D, 0xDE00}, "\uFFFD😀"},
    };
    for (const auto& [units, expected] : cases) EXPECT_EQ(toUtf8(units), expected);
}

}  // namespace
}  // namespace test
