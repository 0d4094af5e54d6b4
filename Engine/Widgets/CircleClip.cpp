/*
 * Clips the children to the ellipse in the stencil's rectangle; the stencil is no child, so its
 * transform is applied here by hand.
 */
#include "Widgets/CircleClip.h"

#include "Render/Painter.h"

namespace engine {

CircleClip::CircleClip(float radius) {
    setAnchor(kCentre);
    setSize({2 * radius, 2 * radius});
    stencil_->setSize(size());
}

void CircleClip::drawChildren(Painter& painter, const Transform& toPixels) {
    painter.pushEllipseClip(Rect::at({}, stencil_->size()), toPixels * stencil_->toParent());
    Node::drawChildren(painter, toPixels);
    painter.popClip();
}

}  // namespace engine
