#include "Widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A finger that stays this close to where it went down is still tapping.
constexpr float kLeastDrag = 10;
// The share of the finger's movement that the content follows beyond an end.
constexpr float kOverdragShare = 0.7f;
// A finger that has rested this long throws nothing.
constexpr double kRestSeconds = 0.08;

// Speeds are in units a step.
constexpr double kStepSeconds = 1.0 / 60;
constexpr float kSpeedKeptPerStep = 0.95f;
constexpr float kStopSpeed = 1;
// How far a glide may run past an end.
constexpr float kBounceLimit = 60;
constexpr double kBounceSeconds = 0.15;

enum ActionTag { kSpeedTag = 1, kGlideTag, kBounceTag };

// One axis of a drag from `offset`, with resistance for the part that lies beyond an end.
float dragged(float offset, float movement, float lowest, float highest) {
    const auto scaleOverhang = [=](float value, float factor) {
        const float within = std::clamp(value, lowest, highest);
        return within + (value - within) * factor;
    };
    return scaleOverhang(scaleOverhang(offset, 1 / kOverdragShare) + movement, kOverdragShare);
}

Action tween(double seconds, const std::function<void(float progress)>& update) {
    return {{{seconds, [update](Node&) -> Action::Tween {
                  return [update](Node&, float progress) { update(progress); };
              }}}};
}

}  // namespace

ScrollView::ScrollView(Size size, Shared<Node> container)
    : container_(container ? std::move(container) : Node::create()) {
    Node::setSize(size);
    setClipsChildren(true);
    container_->setAnchor(kBottomLeft);
    container_->setPosition({0, size.height - container_->scaledSize().height});
    Node::addChild(container_);
}

void ScrollView::addChild(const Shared<Node>& child, int zOrder) {
    container_->addChild(child, zOrder);
}

void ScrollView::setDirection(Direction direction) {
    if (std::exchange(direction_, direction) != direction) setContentOffset(contentOffset());
}

void ScrollView::setSize(Size size) {
    const float distance = distanceFromTop();
    Node::setSize(size);
    restoreDistanceFromTop(distance);
}

void ScrollView::setContentSize(Size size) {
    const float distance = distanceFromTop();
    container_->setSize(size);
    restoreDistanceFromTop(distance);
}

float ScrollView::distanceFromTop() const {
    return contentOffset().y - (size().height - container_->scaledSize().height);
}

void ScrollView::restoreDistanceFromTop(float distance) {
    const float top = size().height - container_->scaledSize().height;
    setContentOffset({contentOffset().x, top + distance});
}

void ScrollView::setContentOffset(Point offset) {
    moveContent(withinEnds(offset));
}

void ScrollView::moveContent(Point offset) {
    container_->setPosition(offset);
    didScroll();
}

ScrollView::Range ScrollView::restingRange() const {
    const Size content = container_->scaledSize();
    const float top = size().height - content.height;
    return {alongDirection({std::min(size().width - content.width, 0.0f), top}),
            alongDirection({0, std::max(top, 0.0f)})};
}

Point ScrollView::alongDirection(Point movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x,
            direction_ == Direction::Horizontal ? 0 : movement.y};
}

Point ScrollView::withinEnds(Point offset) const {
    const auto [lowest, highest] = restingRange();
    return {std::clamp(offset.x, lowest.x, highest.x), std::clamp(offset.y, lowest.y, highest.y)};
}

void ScrollView::setTouchEnabled(bool enabled) {
    isTouchEnabled_ = enabled;
    if (!enabled) cancelTouch();
}

void ScrollView::onEnter() {
    listen({.began = [this](const Touch& touch) { return claim(touch); },
            .moved =
                [this](const Touch& touch) {
                    if (finger_ == touch.id) touchMoved(touch);
                },
            .ended =
                [this](const Touch& touch) {
                    if (finger_ != touch.id) return;
                    finger_.reset();
                    touchEnded(touch);
                },
            .cancelled =
                [this](const Touch& touch) {
                    if (finger_ == touch.id) cancelTouch();
                },
            .scrolls = true});
}

// The touch and the bounce end with the scene, so the content goes home without them.
void ScrollView::onExit() {
    finger_.reset();
    hasMovedThisFrame_ = isDragging_ = isBouncing_ = false;
    const Point rest = withinEnds(contentOffset());
    if (rest != contentOffset()) moveContent(rest);
}

bool ScrollView::claim(const Touch& touch) {
    if (!isTouchEnabled_ || isDragging_) return false;
    if (!Rect::at({}, size()).contains(toLocal(touch.location))) return false;
    finger_ = touch.id;
    touchBegan(touch);
    return true;
}

void ScrollView::cancelTouch() {
    if (std::exchange(finger_, std::nullopt)) touchCancelled();
}

void ScrollView::touchBegan(const Touch&) {
    stopActions(kGlideTag);
    bounceBack();
}

void ScrollView::touchMoved(const Touch& touch) {
    const Point location = toLocal(touch.location);
    if (distance(alongDirection(location - toLocal(touch.start)), {}) > kLeastDrag) {
        isDragging_ = true;
    }
    if (!isDragging_) return;
    // A finger takes the content from a bounce. The wheel does not, or it would pull it ever
    // further.
    if (touch.id != kWheelFinger) isBouncing_ = false;
    const Point movement = alongDirection(location - toLocal(touch.previous));
    recordSpeed(movement);
    drag(movement);
}

void ScrollView::touchEnded(const Touch&) {
    if (!std::exchange(isDragging_, false)) return;
    withinEnds(contentOffset()) == contentOffset() ? glide() : bounceBack();
}

void ScrollView::touchCancelled() {
    isDragging_ = false;
    bounceBack();
}

void ScrollView::drag(Point movement) {
    const auto [lowest, highest] = restingRange();
    moveContent({dragged(contentOffset().x, movement.x, lowest.x, highest.x),
                 dragged(contentOffset().y, movement.y, lowest.y, highest.y)});
}

// A mouse reports many small moves in one frame; together they are its speed.
void ScrollView::recordSpeed(Point movement) {
    if (std::exchange(hasMovedThisFrame_, true)) {
        speed_ = speed_ + movement;
        return;
    }
    speed_ = movement;
    stopActions(kSpeedTag);
    run(sequence({call([this] { hasMovedThisFrame_ = false; }), delay(kRestSeconds),
                  call([this] { speed_ = {}; })}),
        kSpeedTag);
}

// The way is worked out from the time, so that it does not depend on the frame rate. It is added
// bit by bit, so that the glide goes on when the content changes under it.
void ScrollView::glide() {
    const Point speed = std::exchange(speed_, {});
    if (distance(speed, {}) <= kStopSpeed) return;
    const float steps = std::log(kStopSpeed / distance(speed, {})) / std::log(kSpeedKeptPerStep);

    auto advance = [this, speed, steps, covered = 0.0f](float progress) mutable {
        const float way =
            (1 - std::pow(kSpeedKeptPerStep, steps * progress)) / (1 - kSpeedKeptPerStep);
        const Point offset = contentOffset() + speed * (way - std::exchange(covered, way));
        const Point rest = withinEnds(offset);
        const float overhang = distance(offset, rest);
        const bool isAtLimit = overhang > kBounceLimit;
        moveContent(isAtLimit ? rest + (offset - rest) * (kBounceLimit / overhang) : offset);
        if (!isAtLimit && progress < 1) return;
        stopActions(kGlideTag);
        bounceBack();
    };
    run(tween(steps * kStepSeconds, advance), kGlideTag);
}

// Each frame takes away a share of the overhang that is left, so the bounce ends exactly at an end
// even when the wheel or a change of size comes between. One that a finger has taken over moves
// nothing more but still reports its end, unless a new bounce does so in its place.
void ScrollView::bounceBack() {
    if (isBouncing_ || withinEnds(contentOffset()) == contentOffset()) return;
    isBouncing_ = true;
    auto shrink = [this, left = 1.0f](float progress) mutable {
        if (!isBouncing_) return;
        const Point rest = withinEnds(contentOffset());
        const float before = std::exchange(left, 1 - progress);
        moveContent(left > 0 ? rest + (contentOffset() - rest) * (left / before) : rest);
    };
    stopActions(kBounceTag);
    run(sequence({tween(kBounceSeconds, shrink), call([this] {
                      isBouncing_ = false;
                      didBounceBack();
                  })}),
        kBounceTag);
}

}  // namespace engine
