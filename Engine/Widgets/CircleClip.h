#pragma once

#include "Scene/Node.h"

namespace engine {

// Shows its children only inside a circle; anchored at its centre.
class CircleClip : public Node {
public:
    static Shared<CircleClip> create(float radius) { return make<CircleClip>(radius); }
    explicit CircleClip(float radius);

    // The shape that cuts: the circle fills this node's rectangle. It is no child and is never
    // drawn.
    Node& stencil() const { return *stencil_; }

protected:
    void drawChildren(Painter& painter, const Transform& toPixels) override;

private:
    Shared<Node> stencil_ = Node::create();
};

}  // namespace engine
