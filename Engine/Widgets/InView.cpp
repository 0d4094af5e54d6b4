/*
 * Walks the tree from the scene down with a window in canvas coordinates, which starts as the
 * whole canvas. A node is listed before its children, and without a scene the list is empty.
 */
#include "Widgets/InView.h"

#include <algorithm>

#include "Widgets/NineSlice.h"

namespace engine {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const Point low{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {low.x, low.y, std::min(a.right(), b.right()) - low.x,
            std::min(a.top(), b.top()) - low.y};
}

void collect(Node& node, Rect window, std::vector<Node*>& found) {
    // A hidden node hides its whole subtree, whereas one with its centre outside still has its
    // children searched.
    if (!node.isVisible()) return;
    if (window.contains(centreOf(node))) found.push_back(&node);
    // The window is this call's own copy, so the clip narrows it for the children but not for the
    // siblings.
    if (node.clipsChildren())
        window = overlap(window, node.toCanvas().bounds(Rect::at({}, node.size())));
    for (const auto& child : node.children()) collect(*child, window, found);
}

}  // namespace

std::vector<Node*> nodesInView(const Director& director) {
    std::vector<Node*> found;
    if (director.scene()) collect(*director.scene(), Rect::at({}, director.canvasSize()), found);
    return found;
}

Point centreOf(const Node& node) {
    return node.toCanvas().apply(node.size().centre());
}

bool isOnButton(const Node& node) {
    return dynamic_cast<const NineSlice*>(node.parent()) != nullptr;
}

}  // namespace engine
