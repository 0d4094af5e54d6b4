/*
 * Packs glyphs into one square texture, in rows called shelves, and remembers where each one lies.
 * find() rasterises a glyph the first time it is asked for; insert() then copies it to a place
 * from shelfFor(), which empties the whole atlas when no room is left. An entry is thus good only
 * until the next emptying.
 */
#include "Render/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "Render/PixelBox.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
// Rounding heights up lets glyphs of nearly the same height share a shelf.
constexpr int kShelfStep = 4;
// Empty pixels round each glyph keep its neighbours out when it is drawn scaled.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(const std::shared_ptr<TextureBin>& bin, std::function<void()> beforeEmptying)
    : picture_(std::make_shared<GlPicture>(kSide, bin)),
      beforeEmptying_(std::move(beforeEmptying)) {}

GlyphAtlas::Entry GlyphAtlas::find(const Strike& strike, Glyph glyph, int phase) {
    // `phase` is an unchecked index and must be below Typeface::kPhases.
    const auto& entries = strikes_[strike][phase];
    if (const auto found = entries.find(glyph.key()); found != entries.end()) return found->second;
    const Entry entry =
        insert(strike.typeface->rasterise(glyph, {strike.width, strike.height}, phase));
    // Looked up again, as the atlas may have been emptied.
    return strikes_[strike][phase][glyph.key()] = entry;
}

GlyphAtlas::Entry GlyphAtlas::insert(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // The empty entry is remembered as well, so a blank or an oversized glyph is not rasterised
    // again.
    if (bitmap.coverage.empty() || std::max(width, height) > kSide) return {};

    // The zeros of the margin are uploaded with the glyph, since the texture starts undefined and
    // keeps old pixels after an emptying.
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width], bitmap.width,
                    &padded[(y + kMargin) * width + kMargin]);
    }
    Shelf& shelf = shelfFor(width, height);
    const int x = std::exchange(shelf.used, shelf.used + width);
    picture_->setCoverage(x, shelf.y, width, height, padded.data());

    const PixelBox area{bitmap.left, bitmap.top - bitmap.height, bitmap.left + bitmap.width,
                        bitmap.top};
    const auto fraction = [](int pixels) { return static_cast<float>(pixels) / kSide; };
    return {area.rect(),
            {fraction(x + kMargin), fraction(shelf.y + kMargin), fraction(bitmap.width),
             fraction(bitmap.height)}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // A glyph 13 pixels high needs 15 with its margins and goes on a shelf of 16.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= kSide) return shelf;
    }
    int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight > kSide) {
        // Comes first: quads still waiting would otherwise show the new glyphs written over
        // theirs. Afterwards any glyph that insert() lets through fits, as kSide is a multiple of
        // kShelfStep.
        beforeEmptying_();
        strikes_.clear();
        shelves_.clear();
        y = 0;
    }
    return shelves_.emplace_back(Shelf{y, shelfHeight});
}

}  // namespace engine
