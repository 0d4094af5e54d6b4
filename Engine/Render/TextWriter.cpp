/*
 * Turns a line of text into quads that show glyphs from an atlas, and passes them to the draw
 * list. write drops what cannot be seen, then chooses between glyphs made for the exact pixel size
 * and stock glyphs that are scaled. The line's material, bounds, colour and quads are members, so
 * that addQuad and handOver can share them, also when the atlas calls back in mid-line. beginFrame
 * must come before the writes of each frame, since the choice depends on which sizes were new in
 * the last one.
 */
#include "Render/TextWriter.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

// Font sizes in pixels.
constexpr float kSizeStep = 0.125f;
constexpr float kLargestSharp = 200;
constexpr float kSmallestStock = 16;
constexpr float kLargestStock = 128;

// How far ink reaches from a glyph's pen, in font sizes.
constexpr Rect kInk{-0.5f, -0.4f, 2, 1.6f};

// Sizes that are nearly equal share a strike: 12.3 becomes 98 steps, which is 12.25.
float stepped(float size) {
    return std::round(size / kSizeStep) * kSizeStep;
}

// The run without the glyphs that lie far outside the box.
TextRun visiblePart(TextRun run, const Transform& toPixels, const PixelBox& box) {
    const Rect view = toPixels.inverse().bounds(box.rect());
    const auto firstFrom = [&](float x) {
        return std::ranges::lower_bound(run.glyphs, x, {}, &PlacedGlyph::x);
    };
    // The binary search needs glyphs in order of x. At a font size of 20, glyphs are kept from 30
    // units left of the view to 10 units right of it, as their ink may reach in.
    run.glyphs = {firstFrom(view.x - kInk.right() * run.fontSize),
                  firstFrom(view.right() - kInk.x * run.fontSize)};
    return run;
}

}  // namespace

// The waiting quads must join the list before it is flushed, or they would be left out of that
// flush. The callback holds `this`, so a writer must stay where it was made.
TextWriter::TextWriter(DrawList& list, const std::shared_ptr<TextureBin>& bin)
    : list_(list), atlas_(bin, [this] {
          handOver();
          list_.flush();
      }) {}

void TextWriter::beginFrame() {
    newInLastFrame_ = std::exchange(newInThisFrame_, {});
}

bool TextWriter::write(const TextRun& run, const Transform& transform, Colour colour,
                       const Clip& clip) {
    if (run.glyphs.empty() || colour.alpha == 0) return true;
    const Transform toPixels = transform * Transform{.tx = run.origin.x, .ty = run.origin.y};
    const float size = run.fontSize;
    // At size 10 with the last pen at 50, this spans -5 to 65.
    const Rect ink{kInk.x * size, kInk.y * size, run.glyphs.back().x + kInk.width * size,
                   kInk.height * size};
    bounds_ = PixelBox::around(toPixels.bounds(ink));
    if (!bounds_.overlaps(clip.box)) return true;

    const Strike strike{&run.typeface, stepped(size * toPixels.a), stepped(size * toPixels.d)};
    const bool canBeSharp = toPixels.isUpright() && std::min(strike.width, strike.height) >= 1 &&
                            std::max(strike.width, strike.height) <= kLargestSharp;
    const bool isSharp = canBeSharp && isSteady(strike);
    colour_ = colour;
    material_ = {.clip = clip,
                 .shading = Shading::Glyphs,
                 .picture = atlas_.picture(),
                 .filter = isSharp ? Filter::Nearest : Filter::Linear};
    const TextRun visible = visiblePart(run, toPixels, clip.box);
    if (isSharp) {
        writeSharp(visible, strike, toPixels);
    } else {
        writeScaled(visible, toPixels);
    }
    handOver();
    // Text that cannot be sharp counts as done, as another frame would not improve it.
    return isSharp || !canBeSharp;
}

// New sizes in one frame after another mean an animation; it is over when a size comes twice.
bool TextWriter::isSteady(const Strike& strike) {
    if (atlas_.has(strike)) return true;
    newInThisFrame_.insert(strike);
    return newInLastFrame_.empty() || newInLastFrame_.contains(strike);
}

void TextWriter::writeSharp(const TextRun& run, const Strike& strike, const Transform& toPixels) {
    // The line starts on a whole pixel, so that it looks the same wherever it moves.
    const auto start = static_cast<float>(nearestEdge(toPixels.tx));
    const auto baseline = static_cast<float>(nearestEdge(toPixels.ty));
    for (const PlacedGlyph& placed : run.glyphs) {
        // Were kPhases 4, a pen at 10.3 pixels would be 41 steps: pixel 10, phase 1. A negative x
        // is raised to 0, because ldiv would give it a negative phase.
        const long steps = std::lround(std::max(placed.x, 0.0f) * toPixels.a * Typeface::kPhases);
        const auto [pixels, phase] = std::ldiv(steps, Typeface::kPhases);
        addQuad(atlas_.find(strike, placed.glyph, static_cast<int>(phase)),
                {.tx = start + static_cast<float>(pixels), .ty = baseline});
    }
}

void TextWriter::writeScaled(const TextRun& run, const Transform& toPixels) {
    // The length of the upward axis, so that turning the text does not change the size. The stock
    // size is the next power of two within the limits: 40 takes 64, 10 takes 16 and 200 takes 128.
    const float wanted = run.fontSize * std::hypot(toPixels.c, toPixels.d);
    const auto stock = static_cast<float>(
        std::bit_ceil(static_cast<unsigned>(std::clamp(wanted, kSmallestStock, kLargestStock))));
    const float scale = run.fontSize / stock;
    for (const PlacedGlyph& placed : run.glyphs) {
        addQuad(atlas_.find({&run.typeface, stock, stock}, placed.glyph, 0),
                toPixels * Transform{.a = scale, .d = scale, .tx = placed.x});
    }
}

void TextWriter::addQuad(const GlyphAtlas::Entry& entry, const Transform& toPixels) {
    // Blanks have no area and need no quad.
    if (entry.area.width > 0) quads_.push_back({toPixels, entry.area, colour_, entry.texels});
}

void TextWriter::handOver() {
    list_.add(material_, bounds_, quads_);
    quads_.clear();
}

}  // namespace engine
