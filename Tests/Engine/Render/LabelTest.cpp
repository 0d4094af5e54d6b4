/*
 * Checks how text is broken into lines, measured and cut to a box. Most cases call layOut directly
 * and compare the lines as text, rebuilt from the placed glyphs; the others go through a Label and
 * compare sizes. Widths are taken from measured strings, so no test depends on the font's actual
 * numbers, only on its digits being equally wide.
 */
#include "Widgets/Label.h"

#include <gmock/gmock.h>

#include "Core/Utf.h"
#include "RenderTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr float kSize = 30;

class Text : public test::RenderTest {
protected:
    static Shared<Label> label(const std::string& text) { return Label::create(text, {"", kSize}); }
    static float widthOf(const std::string& text) { return label(text)->size().width; }

    // Only the base of each glyph goes into the text, so a line shows what was placed and not what
    // was asked for. A blank that was dropped or a character that was replaced is visible in the
    // result.
    static std::vector<std::string> linesOf(std::string_view text, const Wrapping& wrapping = {}) {
        const TextLayout layout = layOut(text, Typeface::get(""), kSize, wrapping);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            std::u16string characters;
            for (const PlacedGlyph& placed : layout.glyphsOf(line)) characters += placed.glyph.base;
            lines.push_back(toUtf8(characters));
        }
        return lines;
    }
};

TEST_F(Text, WrapsAtBlanksAndCutsTheLastLineAnywhereWhenAsked) {
    // Room for five digits. A blank at the end of a line may hang over, so "12 34 " fits, and a
    // longer run of blanks shrinks to one. A word too long for a line of its own is cut every five
    // digits.
    const Wrapping atBlanks{.width = widthOf("00000")};
    EXPECT_THAT(linesOf("12 34 567", atBlanks), ElementsAre("12 34 ", "567"));
    EXPECT_THAT(linesOf("12345     6", atBlanks), ElementsAre("12345 ", "6"));
    EXPECT_THAT(linesOf("1 234567890123", atBlanks), ElementsAre("1 ", "23456", "78901", "23"));
    EXPECT_THAT(linesOf("1 23456", {atBlanks.width, false, 1}), ElementsAre("1 "));
    // With the flag set, the last permitted line is filled up to its width even in the middle of a
    // word. Without a limit on lines, as in the next case, there is nothing to fill and the word
    // wraps whole.
    EXPECT_THAT(linesOf("1 23456", {atBlanks.width, true, 1}), ElementsAre("1 234"));
    EXPECT_THAT(linesOf("1 23456", {atBlanks.width, true}), ElementsAre("1 ", "23456"));
    EXPECT_THAT(linesOf("12 345 678", {atBlanks.width, true, 2}), ElementsAre("12 ", "345 6"));
    // A line takes at least one glyph however narrow it is, or the layout would never come to an
    // end.
    EXPECT_THAT(linesOf("123", {.width = 1}), ElementsAre("1", "2", "3"));
}

TEST_F(Text, EmptyLinesCountAtBothEnds) {
    // "\r\n" is one break, and a break at the very end opens one more empty line.
    EXPECT_THAT(linesOf("\na\r\n\nb\n"), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(label("")->size(), Size{});
}

TEST_F(Text, TrailingBlanksCountUnlessTheLineWrapsThere) {
    EXPECT_GT(widthOf("12 "), widthOf("12"));
    const auto wrapped = label("123 45");
    wrapped->setMaxLineWidth(widthOf("1234"));
    // The line breaks after "123 ", but that blank doesn't count towards the width.
    EXPECT_EQ(wrapped->size(), (Size{widthOf("123"), 2 * wrapped->lineHeight()}));
}

TEST_F(Text, FitsABoxOfItsOwnSize) {
    const auto text = label("AVATAR Tây Ban Nha");
    // The box is exactly as large as the measured text, so measuring and wrapping have to agree
    // without any rounding loss.
    text->setBox(text->size());
    EXPECT_FALSE(text->isCutOff());
}

TEST_F(Text, BoxShowsWholeLinesOnly) {
    for (const float factor : {1.0f, 0.95f, 0.9f, 0.85f}) {
        for (int lines = 1; lines <= 7; ++lines) {
            const auto text = label("1\n2\n3\n4\n5\n6\n7");
            text->setLineHeight(text->lineHeight() * factor);
            // A box 3.9 lines high shows three lines, and one exactly three lines high must not
            // lose the third to rounding. Only a box for all seven leaves nothing cut off.
            for (const float spare : {0.0f, 0.9f}) {
                text->setBox({100, (static_cast<float>(lines) + spare) * text->lineHeight()});
                EXPECT_EQ(text->lineCount(), lines);
                EXPECT_EQ(text->isCutOff(), lines < 7);
            }
        }
    }
}

TEST_F(Text, OnlyTheShownStartOfAHugeTextIsKept) {
    // Two lines of five digits need 10 glyphs out of more than a million characters, so the layout
    // must not keep the rest.
    const TextLayout layout = layOut(std::string(1 << 20, '0'), Typeface::get(""), kSize,
                                     {.width = widthOf("00000"), .maxLines = 2});
    EXPECT_EQ(layout.glyphs.size(), 10u);
    EXPECT_TRUE(layout.isCutOff);
}

TEST_F(Text, WhatCannotBeShownBecomesAReplacementMark) {
    EXPECT_THAT(linesOf("a\xff-\xe1\xbb"), ElementsAre("a\uFFFD-\uFFFD"));
    // These characters are valid but not in the font. The variation selector behind the heart must
    // not add a mark of its own.
    EXPECT_THAT(linesOf("\u4E2D \u2764\uFE0F"), ElementsAre("\uFFFD \uFFFD"));

    std::string sound;
    for (int i = 0; i < 1000; ++i) sound += "ệ";
    EXPECT_THAT(linesOf(sound), ElementsAre(sound));
}

TEST_F(Text, UnreadableFontGivesWayToTheDefault) {
    EXPECT_EQ(Label::create("Goal", {"fonts/none.ttf", kSize})->size(), label("Goal")->size());
}

}  // namespace
}  // namespace engine
