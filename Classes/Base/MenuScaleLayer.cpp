/*
 * Turns touches on a menu into one callback of the pressed item. A press has two loose ends, the
 * finger's release and the end of the swell, which may come in either order; pressState records
 * which of them is still awaited, and the later one fires. A release elsewhere lets the item go
 * without firing.
 */
#include "Base/MenuScaleLayer.h"

#include "Scene/Director.h"

namespace {

// Without its scale, so that a swelling item takes no more touches than a resting one.
Rect areaOf(const Node& item) {
    // The position is that of the anchor: an item of 100 by 40 at (200, 100) with a central anchor
    // covers the area from (150, 80).
    const Point anchor{item.anchor().x * item.size().width, item.anchor().y * item.size().height};
    return Rect::at(item.position() - anchor, item.size());
}

}  // namespace

void MenuScaleLayer::onEnter() {
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .ended = [this](const Touch& touch) { onTouchEnded(touch); },
            .cancelled = [this](const Touch&) { letGo(); },
            .swallows = true});
}

void MenuScaleLayer::onExit() {
    letGo();
    removeAllChildren();
}

Point MenuScaleLayer::inParent(const Touch& touch) const {
    return parent() ? parent()->toLocal(touch.location) : touch.location;
}

bool MenuScaleLayer::onTouchBegan(const Touch& touch) {
    // Once one of the two ends has come, further touches are refused until the press is over.
    if (!itemsEnabled || (pressedItem && pressState != PressState::Free)) return false;
    const Point point = inParent(touch);
    if (!Rect::at({}, engine::Director::get().canvasSize()).contains(point)) return false;

    for (const auto& child : children()) {
        auto* item = dynamic_cast<ItemMenuScale*>(child.get());
        if (!item || !item->isVisible() || !areaOf(*item).contains(point)) continue;
        pressedItem = item;
        // An item that is not animated has no swell to wait for, so it starts with just the
        // release outstanding.
        pressState = item->animated ? PressState::Free : PressState::AwaitingRelease;
        if (item->animated) item->swell(engine::whileAlive(this, [this] { onEndedAnimation(); }));
        return true;
    }
    return false;
}

void MenuScaleLayer::onTouchEnded(const Touch& touch) {
    if (!itemsEnabled || !pressedItem || !areaOf(*pressedItem).contains(inParent(touch))) {
        letGo();
    } else if (pressState == PressState::AwaitingRelease) {
        fire();
    } else {
        pressState = PressState::AwaitingAnimation;
    }
}

void MenuScaleLayer::onEndedAnimation() {
    // The finger was lifted elsewhere or the item has gone, so there is nothing to fire.
    if (!pressedItem) {
        letGo();
    } else if (pressState == PressState::AwaitingAnimation) {
        fire();
    } else {
        pressState = PressState::AwaitingRelease;
    }
}

void MenuScaleLayer::fire() {
    // The callback is copied and the press cleared first, because onSelect may remove the item or
    // the whole menu. Nothing of the layer is used after the call.
    const auto onSelect = pressedItem->onSelect;
    letGo();
    if (onSelect) onSelect();
}

void MenuScaleLayer::letGo() {
    pressedItem = nullptr;
    pressState = PressState::Free;
}
