/*
 * Builds hit tests as closures over an area or a node, and follows one tap through press, move and
 * release. Press notes the starting point and the first target hit, move may cancel it, and
 * release reports it only if one of that target's tests also hits the point where the finger
 * lifts.
 */
#include "Base/TapTracker.h"

#include <algorithm>
#include <utility>

#include "Base/BaseButtonScale.h"
#include "Utils/Util.h"

namespace {

template <class T, class Test>
HitTest inParentOf(const T* node, Test test) {
    // The node is held weakly, so a test may outlive it. The point is taken to the parent's space,
    // the one in which the node's position is given.
    return [node = Weak(node), test](Point point) {
        return node && node->parent() && test(*node, node->parent()->toLocal(point));
    };
}

}  // namespace

HitTest hitArea(Rect area) {
    return [area](Point point) { return area.encloses(point); };
}

HitTest hitButton(const BaseButtonScale* button, Point margin) {
    return inParentOf(button, [margin](const BaseButtonScale& hit, Point point) {
        return hit.isTouch(point, margin);
    });
}

HitTest hitNode(const Node* node) {
    return inParentOf(node,
                      [](const Node& hit, Point point) { return Util::isTouch(&hit, point); });
}

HitTest hitNode(const Node* node, Size box) {
    return inParentOf(
        node, [box](const Node& hit, Point point) { return Util::isTouch(&hit, box, point); });
}

HitTest hitAsDrawn(const Node* node) {
    return inParentOf(node, [](const Node& hit, Point point) {
        return Rect::around(hit.position(), hit.scaledSize()).encloses(point);
    });
}

void TapTracker::clear() {
    tests.clear();
    // Otherwise a press on an old target could click a new one with the same number.
    cancel();
}

bool TapTracker::press(const Touch& touch) {
    touchStart = touch.location;
    const auto hit =
        std::ranges::find_if(tests, [&](const Test& test) { return test.hits(touchStart); });
    pressedIndex = hit == tests.end() ? kNone : hit->target;
    return pressedIndex != kNone;
}

void TapTracker::move(const Touch& touch) {
    const float moved = distance(touchStart, touch.location);
    // A finger exactly 20 away cancels under CancelsAtLimit but not under CancelsBeyondLimit.
    // Moving back does not revive the press.
    if ((slip == Slip::CancelsBeyondLimit && moved > kSlipLimit) ||
        (slip == Slip::CancelsAtLimit && moved >= kSlipLimit)) {
        cancel();
    }
}

std::optional<int> TapTracker::release(const Touch& touch) {
    // Used up first, so that no way out of here leaves a press behind.
    const int target = std::exchange(pressedIndex, kNone);
    if (slip == Slip::CancelsWhenReleasedBeyondLimit &&
        distance(touchStart, touch.location) > kSlipLimit) {
        return std::nullopt;
    }
    // Another test of the same target than the one pressed will do as well.
    const bool isOnTarget = std::ranges::any_of(tests, [&](const Test& test) {
        return test.target == target && test.hits(touch.location);
    });
    return isOnTarget ? std::optional(target) : std::nullopt;
}
