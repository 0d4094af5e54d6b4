/*
 * Turns the boxes, words and borders that litehtml reports into calls on a Painter, for a single
 * frame. The drawing methods first convert a box with rectOf, as litehtml's y grows downwards and
 * the painter's upwards, and pass the same toPixels_ along. Backgrounds combine a fill with a
 * clipped grid of picture tiles, and round corners are built from rectangles and ellipses. Clips
 * made through pushClip are counted, so that those still open are popped when the canvas is
 * destroyed.
 */
#include "Widgets/Web/PageCanvas.h"

#include <algorithm>

#include "Render/Texture.h"

namespace engine {
namespace {

// Bounds the starts along one axis as well as the tiles of a whole background, so a tiny picture
// cannot cause a huge number of draws.
constexpr int kMaxTiles = 4096;

// In font sizes; the heights are above the baseline.
constexpr float kUnderlineHeight = -0.15f;
constexpr float kStrikeHeight = 0.25f;
constexpr float kLineThickness = 0.06f;

// The lower edge is the negated bottom of the box: y 10 with height 20 becomes a rectangle from
// -30 to -10.
Rect rectOf(const litehtml::position& box) {
    const auto height = static_cast<float>(box.height);
    return {static_cast<float>(box.x), -static_cast<float>(box.y) - height,
            static_cast<float>(box.width), height};
}

Colour colourOf(const litehtml::web_color& colour) {
    return {colour.red, colour.green, colour.blue, colour.alpha};
}

// Where the tiles along one axis start, when one starts at `anchor` and `from` to `to` is seen.
std::vector<float> tileStarts(float anchor, float length, bool repeats, float from, float to) {
    // A tile that does not repeat stays at its anchor even when out of view; the caller's clip
    // cuts off what lies outside the box.
    if (!repeats) return {anchor};
    // Moves from the anchor by whole tiles to the last start at or before `from`. With anchor 10,
    // length 30 and a range of 75 to 140, first is 70 and the count is ceil(70 / 30) = 3, which
    // gives 70, 100 and 130.
    const float first = anchor + std::floor((from - anchor) / length) * length;
    // A range that ends before `first` gives a negative count, which the clamp turns into no
    // tiles.
    const float count = std::clamp<float>(std::ceil((to - first) / length), 0, kMaxTiles);
    std::vector<float> starts(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        starts[i] = first + static_cast<float>(i) * length;
    }
    return starts;
}

}  // namespace

PageCanvas::PageCanvas(Painter& painter, const Transform& toPixels,
                       const litehtml::position& visible)
    : painter_(painter), toPixels_(toPixels), visible_(visible) {}

PageCanvas::~PageCanvas() {
    while (clips_ > 0) popClip();
}

void PageCanvas::text(std::string_view text, const PageFont& font,
                      const litehtml::web_color& colour, const litehtml::position& box) {
    const Rect area = rectOf(box);
    // Measured from the middle of the box, just as PageHost::create_font derives the ascent; if
    // only one of them changes, words leave the line litehtml placed them on.
    const float baseline = area.centre().y - font.typeface.baselineDrop() * font.size;
    const TextLayout layout = layOut(text, font.typeface, font.size);
    const TextRun run{font.typeface, font.size, layout.glyphs, {area.x, baseline}};
    // One false result marks the whole frame, and later words do not set it back.
    if (!painter_.write(run, toPixels_, colourOf(colour))) isSharp_ = false;

    // The line grows upwards from `height`. At font size 20 an underline starts 3 below the
    // baseline and is 1.2 thick.
    const auto rule = [&](float height) {
        painter_.fill(
            {area.x, baseline + height * font.size, area.width, kLineThickness * font.size},
            toPixels_, colourOf(colour));
    };
    if (font.decoration & litehtml::font_decoration_underline) rule(kUnderlineHeight);
    if (font.decoration & litehtml::font_decoration_linethrough) rule(kStrikeHeight);
}

void PageCanvas::bullet(const litehtml::list_marker& marker) {
    const bool isSquare = marker.marker_type == litehtml::list_style_type_square;
    isSquare ? fill(marker.pos, marker.color) : fillEllipse(marker.pos, marker.color);
}

void PageCanvas::background(const litehtml::background_paint& paint, Texture* picture) {
    // The root's background covers all that is visible, so a page shorter than the view has no
    // bare strip beneath it.
    const litehtml::position& box = paint.is_root ? visible_ : paint.clip_box;
    const auto& radii = paint.border_radius;
    // One radius serves all four corners: the smallest, held to half of each side so that corners
    // cannot overlap. Radii of 8, 8, 8 and 0 therefore give square corners.
    fillRounded(box, paint.color,
                std::min({radii.top_left_x, radii.top_right_x, radii.bottom_left_x,
                          radii.bottom_right_x, box.width / 2, box.height / 2}));
    // The colour is already painted, so it shows alone while the picture is missing. A size of
    // zero must stop here, as tileStarts divides by it.
    if (!picture || paint.image_size.width <= 0 || paint.image_size.height <= 0) return;
    pushClip(box);
    tile(paint, *picture);
    popClip();
}

void PageCanvas::tile(const litehtml::background_paint& paint, Texture& picture) {
    const Rect first = rectOf(
        {paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
    const Rect seen = rectOf(visible_);
    const Rect box = paint.is_root ? seen : rectOf(paint.clip_box);
    const bool bothWays = paint.repeat == litehtml::background_repeat_repeat;
    // Tiles are laid only where the box and the visible area overlap, so the work does not grow
    // with the length of the page.
    const std::vector<float> columns = tileStarts(
        first.x, first.width, bothWays || paint.repeat == litehtml::background_repeat_repeat_x,
        std::max(box.x, seen.x), std::min(box.right(), seen.right()));
    const std::vector<float> rows = tileStarts(
        first.y, first.height, bothWays || paint.repeat == litehtml::background_repeat_repeat_y,
        std::max(box.y, seen.y), std::min(box.top(), seen.top()));

    const Rect whole = Rect::at({}, picture.size());
    // Tiles this small are a tint rather than a pattern.
    if (columns.size() * rows.size() > kMaxTiles) {
        // One copy is stretched over the whole box instead. A grid of 64 by 64 is exactly at the
        // limit and is still drawn tile by tile.
        return painter_.draw(picture, whole, box, toPixels_, kWhite);
    }
    for (const float y : rows) {
        for (const float x : columns) {
            painter_.draw(picture, whole, Rect::at({x, y}, first.size()), toPixels_, kWhite);
        }
    }
}

void PageCanvas::borders(const litehtml::borders& borders, const litehtml::position& box) {
    const auto side = [&](const litehtml::border& border, const litehtml::position& strip) {
        // The styles up to hidden paint nothing; all later ones are painted as a plain strip.
        if (border.width > 0 && border.style > litehtml::border_style_hidden) {
            fill(strip, border.color);
        }
    };
    const auto& [left, top, right, bottom, radius] = borders;
    // The sides run the full height, and the top and bottom are painted after them, so those two
    // own the corners.
    side(left, {box.x, box.y, left.width, box.height});
    side(right, {box.right() - right.width, box.y, right.width, box.height});
    side(top, {box.x, box.y, box.width, top.width});
    side(bottom, {box.x, box.bottom() - bottom.width, box.width, bottom.width});
}

void PageCanvas::pushClip(const litehtml::position& box) {
    ++clips_;
    painter_.pushClip(rectOf(box), toPixels_);
}

void PageCanvas::popClip() {
    // A call without a matching push is ignored, which protects clips that others have put on the
    // painter.
    if (clips_ == 0) return;
    --clips_;
    painter_.popClip();
}

void PageCanvas::fill(const litehtml::position& box, const litehtml::web_color& colour) {
    if (colour.alpha > 0) painter_.fill(rectOf(box), toPixels_, colourOf(colour));
}

void PageCanvas::fillEllipse(const litehtml::position& box, const litehtml::web_color& colour) {
    // Not counted in clips_, because it is popped again before this method returns.
    painter_.pushEllipseClip(rectOf(box), toPixels_);
    fill(box, colour);
    painter_.popClip();
}

// Made of overlapping shapes, so a colour that lets them show through keeps square corners.
void PageCanvas::fillRounded(const litehtml::position& box, const litehtml::web_color& colour,
                             int radius) {
    if (radius <= 0 || colour.alpha < 255) return fill(box, colour);
    const int diameter = 2 * radius;
    // Two bars form a cross and four circles fill its corners. A box of 100 by 40 with radius 10
    // gets bars of 80 by 40 and 100 by 20, and circles 20 across.
    fill({box.x + radius, box.y, box.width - diameter, box.height}, colour);
    fill({box.x, box.y + radius, box.width, box.height - diameter}, colour);
    for (const int x : {box.x, box.right() - diameter}) {
        for (const int y : {box.y, box.bottom() - diameter}) {
            fillEllipse({x, y, diameter, diameter}, colour);
        }
    }
}

}  // namespace engine
