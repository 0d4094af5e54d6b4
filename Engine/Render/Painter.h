#pragma once

#include "Core/Geometry.h"

namespace engine {

class Texture;
struct TextRun;

// Draws one frame, back to front. Every transform leads to the pixels of the frame, counted from
// its bottom left. Colours are not premultiplied.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void fill(const Rect& target, const Transform& transform, Colour colour) = 0;
    // `source` is in the texture's pixels, from its top left.
    virtual void draw(Texture& texture, const Rect& source, const Rect& target,
                      const Transform& transform, Colour tint) = 0;
    // False when the text is being scaled and only another frame will show it sharp.
    virtual bool write(const TextRun& run, const Transform& transform, Colour colour) = 0;

    // Clips nest; each push is ended by a popClip.
    virtual void pushClip(const Rect& area, const Transform& transform) = 0;
    virtual void pushEllipseClip(const Rect& bounds, const Transform& transform) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
