#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Geometry.h"

namespace engine {

// A character with the combining marks on it; Vietnamese needs two.
struct Glyph {
    char32_t base = 0;
    std::array<char16_t, 2> marks{};

    std::uint64_t key() const { return std::bit_cast<std::uint64_t>(*this); }
};

// How much of each pixel a glyph covers, the top row first.
struct GlyphBitmap {
    // The top left corner, from the pen on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// A font file. Its measures are fractions of the font size, free of any rounding to pixels.
// Typefaces last as long as the process; main thread only.
class Typeface {
public:
    // A glyph can be drawn at so many places within a pixel's width.
    static constexpr int kPhases = 4;

    // See resourcePath. An empty name or an unreadable file gives the default font; when that is
    // unreadable too, texts have no size and draw nothing.
    static Typeface& get(const std::string& file);

    explicit Typeface(const std::string& path);
    ~Typeface();

    float lineHeight() const { return ascent_ + descent_; }
    // How far the baseline lies below the middle of a line.
    float baselineDrop() const { return (ascent_ - descent_) / 2; }

    bool has(char32_t character) const;
    // The character itself, or the replacement mark when the font lacks it.
    char32_t drawable(char32_t character) const;

    float advance(Glyph glyph);
    float kerning(Glyph left, Glyph right);

    // `pixelSize` is the font size across and upwards; `phase` shifts the glyph to the right.
    GlyphBitmap rasterise(Glyph glyph, Size pixelSize, int phase);

private:
    struct Fonts;
    static constexpr char32_t kAsciiEnd = 128;

    float measure(const std::u32string& text) const;

    std::unique_ptr<Fonts> fonts_;
    float ascent_ = 0;
    float descent_ = 0;
    std::array<std::optional<float>, kAsciiEnd> asciiAdvances_;
    std::unordered_map<std::uint64_t, float> advances_;
    std::array<std::array<std::optional<float>, kAsciiEnd>, kAsciiEnd> kernings_;
};

}  // namespace engine
