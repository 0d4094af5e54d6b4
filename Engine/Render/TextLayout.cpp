/*
 * Breaks a text into lines of placed glyphs. layOut pulls one glyph at a time from GlyphReader,
 * which decodes the UTF-8 in chunks, and passes it to LineBreaker, which sets it at the pen or
 * first wraps the line. The loop ends with the text or as soon as the allowed lines are full.
 * finish then closes the open line and moves the layout out, so a breaker serves for one text.
 */
#include "Render/TextLayout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "Core/Utf.h"

namespace engine {
namespace {

// A box made from a text's own width must hold that text, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;

bool isCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

// Controls, the soft hyphen, joiners, direction marks, variation selectors, the byte order mark.
bool isInvisible(char32_t c) {
    if (c < 0x7F) return c < U' ' && c != U'\n' && c != U'\t';
    return c < 0xA0 || c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// Decodes a text bit by bit, so that showing its start costs nothing for the rest.
class GlyphReader {
public:
    GlyphReader(std::string_view text, const Typeface& typeface)
        : rest_(text), typeface_(typeface) {}

    // Gives a letter together with the marks that follow it: "e" and U+0301 become one glyph.
    // Marks beyond the room in Glyph are read but dropped. Null at the end of the text.
    std::optional<Glyph> next() {
        while (hasMore() && isInvisible(chunk_[place_])) ++place_;
        if (!hasMore()) return std::nullopt;
        const char32_t character = chunk_[place_++];
        if (character == U'\n') return Glyph{character};

        Glyph glyph{character == U'\t' ? U' ' : typeface_.drawable(character)};
        // hasMore may decode the next chunk here, so a mark still joins its letter when a chunk
        // ends between them.
        for (std::size_t count = 0; hasMore() && isCombiningMark(chunk_[place_]); ++place_) {
            if (count < glyph.marks.size()) glyph.marks[count++] = chunk_[place_];
        }
        return glyph;
    }

private:
    static constexpr std::size_t kChunkBytes = 512;
    // A UTF-8 character has at most three bytes after its first.
    static constexpr std::size_t kMaxTrailingBytes = 3;

    // Decodes the next chunk once the last is used up. A chunk must not end inside a character: if
    // byte 511 starts one of three bytes, the two that follow are taken in as well and the chunk
    // is 514 bytes long.
    bool hasMore() {
        if (place_ < chunk_.size()) return true;
        std::size_t length = std::min(kChunkBytes, rest_.size());
        const std::size_t limit = std::min(kChunkBytes + kMaxTrailingBytes, rest_.size());
        while (length < limit && (rest_[length] & 0xC0) == 0x80) ++length;
        chunk_ = toUtf32(rest_.substr(0, length));
        rest_.remove_prefix(length);
        place_ = 0;
        return !chunk_.empty();
    }

    std::string_view rest_;
    const Typeface& typeface_;
    std::u32string chunk_;
    std::size_t place_ = 0;
};

class LineBreaker {
public:
    LineBreaker(Typeface& typeface, float fontSize, const Wrapping& wrapping)
        : typeface_(typeface), fontSize_(fontSize), wrapping_(wrapping) {}

    bool isFull() const { return layout_.lines.size() >= wrapping_.maxLines; }

    void add(Glyph glyph) {
        if (glyph.base == U'\n') return endLine(layout_.glyphs.size(), pen_);
        if (glyph.base == U' ') return addBlank(glyph);

        if (isAfterBlank_ || (wrapping_.breaksAnywhere && isLastLine())) allowBreak();
        // May run twice. In a width of 10, take a letter of 1, a blank of 1, a word of 8 and then
        // a glyph of 3: the first pass carries the word over, but 8 + 3 is still too wide, so the
        // second breaks the word before the glyph. A glyph wider than the line is placed once the
        // line is empty, which ends the loop.
        while (!isLineEmpty() && overflows(penFor(glyph) + advanceOf(glyph))) {
            if (!break_) allowBreak();
            wrap();
            // The glyph is dropped, and a word carried over stays in `glyphs` without belonging to
            // a line.
            if (isFull()) return;
        }
        place(glyph);
        inkWidth_ = pen_;
        isAfterBlank_ = false;
    }

    TextLayout finish() {
        layout_.isCutOff = isFull();
        // A newline at the end of the text thus leaves an empty last line, unless the lines are
        // full.
        if (!isFull()) endLine(layout_.glyphs.size(), pen_);
        return std::move(layout_);
    }

private:
    struct Break {
        // The glyph that would start the next line, and the width of this one up to its last ink.
        std::size_t nextGlyph = 0;
        float width = 0;
    };

    bool isLastLine() const { return layout_.lines.size() + 1 == wrapping_.maxLines; }
    bool isLineEmpty() const { return layout_.glyphs.size() == lineStart_; }
    bool overflows(double width) const {
        return wrapping_.width > 0 && width > wrapping_.width + kWidthTolerance;
    }
    float advanceOf(Glyph glyph) const { return typeface_.advance(glyph) * fontSize_; }
    double penFor(Glyph glyph) const {
        if (isLineEmpty()) return 0;
        return pen_ + typeface_.kerning(layout_.glyphs.back().glyph, glyph) * fontSize_;
    }

    void place(Glyph glyph) {
        const double x = penFor(glyph);
        layout_.glyphs.push_back({glyph, static_cast<float>(x)});
        pen_ = x + advanceOf(glyph);
    }

    // Blanks never start a line of their own: they hang over its end.
    void addBlank(Glyph blank) {
        // One blank may cross the edge; those after it are dropped, so a long row of blanks adds
        // no glyphs.
        if (!overflows(pen_)) place(blank);
        isAfterBlank_ = true;
    }

    void allowBreak() { break_ = {layout_.glyphs.size(), static_cast<float>(inkWidth_)}; }

    // Ends the line at the last allowed break and carries the word begun since then over.
    void wrap() {
        const Break at = *break_;
        const std::span word = std::span(layout_.glyphs).subspan(at.nextGlyph);
        // With no word to carry over, the shift is the whole line and the new pen comes to 0.
        const double shift = word.empty() ? pen_ : word.front().x;
        const double wordWidth = pen_ - shift;
        for (PlacedGlyph& placed : word) placed.x -= static_cast<float>(shift);
        endLine(at.nextGlyph, at.width);
        pen_ = inkWidth_ = wordWidth;
    }

    void endLine(std::size_t nextGlyph, double width) {
        // Blanks past the edge do not count: in a width of 10, ink up to 9 and a blank of 3 give
        // 9, not 12. This must be read before inkWidth_ is reset below.
        const auto shown = static_cast<float>(overflows(width) ? inkWidth_ : width);
        layout_.lines.push_back({lineStart_, nextGlyph - lineStart_, shown});
        layout_.width = std::max(layout_.width, shown);
        lineStart_ = nextGlyph;
        pen_ = inkWidth_ = 0;
        isAfterBlank_ = false;
        break_.reset();
    }

    Typeface& typeface_;
    float fontSize_;
    Wrapping wrapping_;
    TextLayout layout_;
    std::size_t lineStart_ = 0;
    double pen_ = 0;
    // The line's width without the blanks at its end.
    double inkWidth_ = 0;
    bool isAfterBlank_ = false;
    std::optional<Break> break_;
};

}  // namespace

TextLayout layOut(std::string_view text, Typeface& typeface, float fontSize,
                  const Wrapping& wrapping) {
    // Without this, finish would add an empty line.
    if (text.empty()) return {};
    GlyphReader reader(text, typeface);
    LineBreaker breaker(typeface, fontSize, wrapping);
    while (!breaker.isFull()) {
        const std::optional<Glyph> glyph = reader.next();
        if (!glyph) break;
        breaker.add(*glyph);
    }
    return breaker.finish();
}

}  // namespace engine
