/*
 * Follows one finger at a time, from a touch that begins on an item until it ends or is cancelled.
 * While it moves, the pressed look passes to the item beneath it or to none. The item under the
 * last point is activated, even if the touch began on another.
 */
#include "Widgets/Menu.h"

namespace engine {

void Menu::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled) forgetTouch();
}

void Menu::onEnter() {
    const auto began = [this](const Touch& touch) {
        if (!isEnabled_ || finger_) return false;
        press(itemAt(touch.location));
        if (pressed_) finger_ = touch.id;
        return finger_.has_value();
    };
    const auto moved = [this](const Touch& touch) {
        if (finger_ == touch.id) press(itemAt(touch.location));
    };
    const auto ended = [this](const Touch& touch) {
        if (finger_ != touch.id) return;
        // Comes before activate(), whose callback may remove this menu; no member is used after
        // that call.
        forgetTouch();
        if (MenuItem* item = itemAt(touch.location)) item->activate();
    };
    const auto cancelled = [this](const Touch& touch) {
        if (finger_ == touch.id) forgetTouch();
    };
    listen(
        {.began = began, .moved = moved, .ended = ended, .cancelled = cancelled, .swallows = true});
}

MenuItem* Menu::itemAt(Point canvasPoint) const {
    MenuItem* frontmost = nullptr;
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible()) continue;
        // No early exit: later children lie in front, so the last hit wins.
        if (Rect::at({}, item->size()).contains(item->toLocal(canvasPoint))) frontmost = item;
    }
    return frontmost;
}

void Menu::press(MenuItem* item) {
    if (pressed_.get() == item) return;
    // The pointer is weak, so an item that has gone meanwhile is skipped.
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (item) item->setPressed(true);
}

void Menu::forgetTouch() {
    finger_.reset();
    press(nullptr);
}

}  // namespace engine
