#include "Base/GestureScrollView.h"

void GestureScrollView::setGravity(int value) {
    gravity = value;
    bounceBack();
}

void GestureScrollView::touchBegan(const Touch& touch) {
    ScrollView::touchBegan(touch);
    gesture.begin(touch.location);
}

// A rejected touch never starts a drag, so its release has nothing to glide or bounce.
void GestureScrollView::touchMoved(const Touch& touch) {
    const auto foreign =
        direction() == Direction::Vertical ? Gesture::Axis::Horizontal : Gesture::Axis::None;
    if (lockHorizontalGesture && !gesture.accepts(touch.location, foreign)) return;
    ScrollView::touchMoved(touch);
}

GestureScrollView::Range GestureScrollView::restingRange() const {
    const Size content = container()->scaledSize();
    if (gravity == kGravityCentre && direction() == Direction::Horizontal &&
        content.width < size().width) {
        const Point centred{(size().width - content.width) / 2, 0};
        return {centred, centred};
    }
    if (gravity == kGravityBottom && direction() == Direction::Vertical &&
        content.height < size().height) {
        return {};
    }
    return ScrollView::restingRange();
}

void GestureScrollView::didScroll() {
    if (const auto delegate = scrollDelegate.lock()) delegate->scrollViewDidScroll(*this);
}

void GestureScrollView::didBounceBack() {
    if (const auto delegate = scrollDelegate.lock()) delegate->scrollViewEndedScroll(*this);
}
