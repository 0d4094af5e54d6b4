/*
 * Draws a rectangle of a texture as a node, which takes its size from that rectangle.
 */
#include "Widgets/Sprite.h"

#include <utility>

#include "Render/Painter.h"

namespace engine {

Shared<Sprite> Sprite::create(const std::string& path) {
    Shared<Texture> texture = Texture::load(path);
    return texture ? make<Sprite>(std::move(texture)) : nullptr;
}

Sprite::Sprite(Shared<Texture> texture) : texture_(std::move(texture)) {
    setAnchor(kCentre);
    if (texture_) setFrame(Rect::at({}, texture_->size()));
}

void Sprite::setFrame(const Rect& frame) {
    frame_ = frame;
    setSize(frame.size());
    redraw();
}

void Sprite::draw(Painter& painter, const Transform& toPixels) {
    if (!texture_) return;
    // The frame selects the pixels and size() the area they fill, so a setSize after setFrame
    // stretches the picture.
    painter.draw(*texture_, frame_, Rect::at({}, size()), toPixels, kWhite.faded(opacity()));
}

}  // namespace engine
