/*
 * A node that keeps a colour beside its size; the colour is set at construction and the drawing
 * fades a copy of it.
 */
#pragma once

#include "Scene/Node.h"

namespace engine {

// A rectangle of one colour.
class ColourLayer : public Node {
public:
    static Shared<ColourLayer> create(Colour colour, Size size) {
        return make<ColourLayer>(colour, size);
    }
    ColourLayer(Colour colour, Size size) : colour_(colour) { setSize(size); }

protected:
    void draw(Painter& painter, const Transform& toPixels) override;

private:
    Colour colour_;
};

}  // namespace engine
