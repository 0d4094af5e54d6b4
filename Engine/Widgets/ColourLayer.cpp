/*
 * Fills the node's rectangle, fading the colour by the opacity and skipping zero alpha.
 */
#include "Widgets/ColourLayer.h"

#include "Render/Painter.h"

namespace engine {

void ColourLayer::draw(Painter& painter, const Transform& toPixels) {
    const Colour colour = colour_.faded(opacity());
    if (colour.alpha > 0) painter.fill(Rect::at({}, size()), toPixels, colour);
}

}  // namespace engine
