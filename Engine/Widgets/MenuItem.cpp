/*
 * Keeps both pictures as children in the same corner and shows one at a time, while activate()
 * runs the callback.
 */
#include "Widgets/MenuItem.h"

#include <utility>

namespace engine {

Shared<MenuItem> MenuItem::create(Shared<Node> normal, Shared<Node> pressed, Callback callback) {
    return make<MenuItem>(std::move(normal), std::move(pressed), std::move(callback));
}

MenuItem::MenuItem(Shared<Node> normal, Shared<Node> pressed, Callback callback)
    : normal_(std::move(normal)), pressed_(std::move(pressed)), callback_(std::move(callback)) {
    setAnchor(kCentre);
    // The normal picture must not be null, as its size is read here.
    setSize(normal_->size());
    for (const auto& picture : {normal_, pressed_}) add(picture, {})->setAnchor(kBottomLeft);
    setPressed(false);
}

void MenuItem::setPressed(bool pressed) {
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

void MenuItem::activate() {
    // Keeps the item, and with it the running callback, alive if the callback removes it.
    const Shared<MenuItem> self(this);
    if (callback_) callback_(*this);
}

}  // namespace engine
