#pragma once

#include <litehtml/litehtml.h>
#include <string_view>

#include "Render/Painter.h"
#include "Render/TextLayout.h"

namespace engine {

struct PageFont {
    Typeface& typeface;
    float size = 0;
    // litehtml's font_decoration bits.
    unsigned decoration = 0;
};

// Paints the boxes and words of a page for one frame. They come in CSS pixels from the page's top
// left, with y growing downwards.
class PageCanvas {
public:
    // `toPixels` leads from CSS pixels, with y negated, to the frame.
    PageCanvas(Painter& painter, const Transform& toPixels, const litehtml::position& visible);
    ~PageCanvas();
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    // See Painter::write.
    bool isSharp() const { return isSharp_; }

    void text(std::string_view text, const PageFont& font, const litehtml::web_color& colour,
              const litehtml::position& box);
    void bullet(const litehtml::list_marker& marker);
    void background(const litehtml::background_paint& paint, Texture* picture);
    void borders(const litehtml::borders& borders, const litehtml::position& box);

    void pushClip(const litehtml::position& box);
    void popClip();

private:
    void fill(const litehtml::position& box, const litehtml::web_color& colour);
    void fillEllipse(const litehtml::position& box, const litehtml::web_color& colour);
    void fillRounded(const litehtml::position& box, const litehtml::web_color& colour, int radius);
    void tile(const litehtml::background_paint& paint, Texture& picture);

    Painter& painter_;
    Transform toPixels_;
    litehtml::position visible_;
    int clips_ = 0;
    bool isSharp_ = true;
};

}  // namespace engine
