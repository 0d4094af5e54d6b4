#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "Render/Typeface.h"

namespace engine {

struct PlacedGlyph {
    Glyph glyph;
    // The pen's distance from the start of the line.
    float x = 0;
};

// One line of text, ready to be painted.
struct TextRun {
    Typeface& typeface;
    float fontSize = 0;
    std::span<const PlacedGlyph> glyphs;
    // The start of the baseline.
    Point origin;
};

struct Wrapping {
    // 0 for lines of any length.
    float width = 0;
    // For the last of `maxLines`; the lines before it break at a blank where they have one.
    bool breaksAnywhere = false;
    // The rest of the text is not even read.
    std::size_t maxLines = std::numeric_limits<std::size_t>::max();

    bool operator==(const Wrapping&) const = default;
};

// A text broken into lines, in the unit of its font size. An empty text has no line.
struct TextLayout {
    struct Line {
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float width = 0;
    };

    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    float width = 0;
    bool isCutOff = false;

    std::span<const PlacedGlyph> glyphsOf(const Line& line) const {
        return std::span(glyphs).subspan(line.firstGlyph, line.glyphCount);
    }
};

// Bad UTF-8 and characters that the typeface lacks become its replacement mark.
TextLayout layOut(std::string_view text, Typeface& typeface, float fontSize,
                  const Wrapping& wrapping = {});

}  // namespace engine
