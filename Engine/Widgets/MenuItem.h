#pragma once

#include <functional>

#include "Scene/Node.h"

namespace engine {

// A button of a Menu, as large as its normal picture and anchored at its centre.
class MenuItem : public Node {
public:
    // May remove the item or its menu.
    using Callback = std::function<void(MenuItem& item)>;

    static Shared<MenuItem> create(Shared<Node> normal, Shared<Node> pressed, Callback callback);
    MenuItem(Shared<Node> normal, Shared<Node> pressed, Callback callback);

    void setPressed(bool pressed);
    void activate();

private:
    Shared<Node> normal_;
    Shared<Node> pressed_;
    Callback callback_;
};

}  // namespace engine
