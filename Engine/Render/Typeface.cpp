/*
 * Measures and draws the glyphs of a font through two SDL_ttf handles. The measuring one stays at
 * a large size without hinting and gives widths as fractions of the font size, which are cached
 * and fit text of any size. The drawing one is set to the wanted pixel size by rasterise, which
 * draws each glyph too wide and has narrowed average it down, so that it can start at a fraction
 * of a pixel. Typeface::get keeps one typeface per path for the whole run.
 */
#include "Render/Typeface.h"

#include <SDL_ttf.h>
#include <utf8.h>
#include <algorithm>
#include <iterator>
#include <map>

#include "Core/Log.h"
#include "Core/ResourceFolder.h"
#include "Render/Surface.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "fonts/system.ttf";
constexpr char32_t kReplacementMark = 0xFFFD;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr std::size_t kMaxAdvances = 1 << 14;

// SDL_ttf measures in whole pixels, which at this size are the font's own units.
constexpr int kMeasuringSize = 2048;
// It takes whole sizes too; finer ones are had through the resolution.
constexpr int kDrawingPoints = 9;
// A size in pixels is points * dpi / 72, so at 9 points each pixel takes 8 dpi: 20 pixels need
// 160.
constexpr float kDpiPerPixel = 72.0f / kDrawingPoints;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// SDL_ttf is started by the first call. If that fails, this and later calls give null.
FontHandle open(const std::string& path, int size, int hinting) {
    static const bool isReady = TTF_Init() == 0;
    FontHandle font(isReady ? TTF_OpenFont(path.c_str(), size) : nullptr, TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

std::u32string charactersOf(Glyph glyph) {
    std::u32string text(1, glyph.base);
    // A zero marks an unused place.
    for (const char16_t mark : glyph.marks) {
        if (mark) text += mark;
    }
    return text;
}

std::string encoded(const std::u32string& text) {
    std::string result;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

// Narrows a glyph that was drawn kPhases times too wide, and cuts off its empty margins.
GlyphBitmap narrowed(const SDL_Surface& wide, int penX, int baselineY) {
    const auto* pixels = static_cast<const std::uint8_t*>(wide.pixels);
    const auto forEachInked = [&](auto visit) {
        for (int y = 0; y < wide.h; ++y) {
            const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * wide.pitch;
            for (int x = 0; x < wide.w; ++x) {
                if (!row[x]) continue;
                // Rounded down, not towards zero: otherwise ink just left of the pen would fall
                // into column 0 with the ink to its right.
                const float column = static_cast<float>(x - penX) / Typeface::kPhases;
                visit(static_cast<int>(std::floor(column)), y, row[x]);
            }
        }
    };
    // The bounds start inside out, so a glyph without ink leaves bottom above top and gives an
    // empty bitmap.
    int left = wide.w;
    int right = -wide.w;
    int top = wide.h;
    int bottom = -1;
    forEachInked([&](int x, int y, int) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        // Rows are visited downwards, so the latest is the lowest.
        bottom = y;
    });
    if (bottom < top) return {};

    // The second value counts rows from the baseline up: with the baseline at 20 and the first ink
    // in row 8, it is 12.
    GlyphBitmap bitmap{left, baselineY - top, right - left + 1, bottom - top + 1, {}};
    // Sums of kPhases pixels can pass 255, so they are kept as int until they are divided.
    std::vector<int> sums(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    forEachInked([&](int x, int y, int ink) { sums[(y - top) * bitmap.width + x - left] += ink; });
    bitmap.coverage.reserve(sums.size());
    for (const int sum : sums) bitmap.coverage.push_back(sum / Typeface::kPhases);
    return bitmap;
}

}  // namespace

struct Typeface::Fonts {
    FontHandle measuring;
    FontHandle drawing;
    // The size that `drawing` was last set to.
    Size drawingSize;
};

Typeface& Typeface::get(const std::string& file) {
    // A map does not move its entries and none is erased, so the references given out stay valid.
    static std::map<std::string, Typeface> typefaces;
    const std::string path = resourcePath(file.empty() ? kDefaultFont : file);
    Typeface& typeface = typefaces.try_emplace(path, path).first->second;
    // A font that cannot be read gives way to the default one. Its empty entry stays, so it is not
    // opened again. The default is returned even without fonts, which ends the recursion.
    return typeface.fonts_ || file.empty() ? typeface : get({});
}

Typeface::Typeface(const std::string& path) {
    FontHandle measuring = open(path, kMeasuringSize, TTF_HINTING_NONE);
    FontHandle drawing = open(path, kDrawingPoints, TTF_HINTING_LIGHT);
    if (!measuring || !drawing) {
        logWarning("Cannot read the font " + path);
        return;
    }
    ascent_ = static_cast<float>(TTF_FontAscent(measuring.get())) / kMeasuringSize;
    // SDL_ttf gives the descent as a negative number; here it is positive.
    descent_ = static_cast<float>(-TTF_FontDescent(measuring.get())) / kMeasuringSize;
    fonts_ = std::make_unique<Fonts>(Fonts{std::move(measuring), std::move(drawing), {}});
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const {
    return fonts_ && TTF_GlyphIsProvided32(fonts_->measuring.get(), character) != 0;
}

// ASCII is taken as present without a look at the font, which also makes the question mark a sure
// last resort.
char32_t Typeface::drawable(char32_t character) const {
    if (character < kAsciiEnd || has(character)) return character;
    return has(kReplacementMark) ? kReplacementMark : U'?';
}

// Between two bars, as SDL_ttf would count in the ink that hangs over either end.
float Typeface::measure(const std::u32string& text) const {
    if (!fonts_) return 0;
    int with = 0;
    int without = 0;
    // If "|A|" is 2400 wide and "||" 1000, the A takes 1400 / 2048, about 0.68 of the font size.
    TTF_SizeUTF8(fonts_->measuring.get(), encoded(U'|' + text + U'|').c_str(), &with, nullptr);
    TTF_SizeUTF8(fonts_->measuring.get(), "||", &without, nullptr);
    return static_cast<float>(with - without) / kMeasuringSize;
}

float Typeface::advance(Glyph glyph) {
    if (glyph.base < kAsciiEnd && !glyph.marks[0]) {
        std::optional<float>& known = asciiAdvances_[glyph.base];
        if (!known) known = measure(charactersOf(glyph));
        return *known;
    }
    // Bounds the memory for texts with many different characters; widths are returned by value, so
    // clearing harms no caller.
    if (advances_.size() > kMaxAdvances) advances_.clear();
    const auto [entry, isNew] = advances_.try_emplace(glyph.key());
    if (isNew) entry->second = measure(charactersOf(glyph));
    return entry->second;
}

// Only plain letters are kerned: they gain the most, and no text can hold many pairs of them.
float Typeface::kerning(Glyph left, Glyph right) {
    if (left.base >= kAsciiEnd || right.base >= kAsciiEnd || left.marks[0] || right.marks[0]) {
        return 0;
    }
    std::optional<float>& known = kernings_[left.base][right.base];
    // The pair's width less that of its letters: 1.25 - 0.7 - 0.65 gives -0.1, which draws them
    // together.
    if (!known) known = measure({left.base, right.base}) - advance(left) - advance(right);
    return *known;
}

GlyphBitmap Typeface::rasterise(Glyph glyph, Size pixelSize, int phase) {
    if (!fonts_) return {};
    TTF_Font* font = fonts_->drawing.get();
    // The font keeps its size between calls, so it is set only when another one is wanted.
    if (fonts_->drawingSize != pixelSize) {
        fonts_->drawingSize = pixelSize;
        TTF_SetFontSizeDPI(font, kDrawingPoints,
                           std::lround(pixelSize.width * kDpiPerPixel * kPhases),
                           std::lround(pixelSize.height * kDpiPerPixel));
    }
    // The blank in front takes the ink that hangs over to the left, so the pen's place is known.
    const std::string text = encoded(kNoBreakSpace + charactersOf(glyph));
    // A shaded surface's palette index is the coverage.
    const Surface wide(
        TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!wide) return {};

    int penX = 0;
    int lowest = 0;
    // The blank's advance is where the glyph's own pen stands in the wide picture.
    TTF_GlyphMetrics32(font, kNoBreakSpace, nullptr, nullptr, nullptr, nullptr, &penX);
    TTF_GlyphMetrics32(font, glyph.base, nullptr, nullptr, &lowest, nullptr, nullptr);
    // The surface grows upwards for stacked accents, so the baseline is found from below.
    const int depth = std::max(TTF_FontHeight(font) - TTF_FontAscent(font), -lowest);
    // Taking the phase from penX moves the ink right by that many wide pixels, each a kPhases-th
    // of a real one.
    return narrowed(*wide, penX - phase, wide->h - depth);
}

}  // namespace engine
