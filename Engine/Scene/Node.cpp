#include "Scene/Node.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "Render/Painter.h"
#include "Scene/Director.h"
#include "Scene/Scheduler.h"

namespace engine {

void Listener::remove() {
    const Shared<Listener> self(this);
    if (Node* node = std::exchange(node_, nullptr)) std::erase(node->listeners_, self);
}

Node::Node() = default;

Node::~Node() {
    dropListeners();
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(const Shared<Node>& child, int zOrder) {
    // `child` may be the very handle that its old parent lets go of.
    const Shared<Node> added(child.get());
    added->removeFromParent();
    added->parent_ = this;
    added->zOrder_ = zOrder;
    insertByZOrder(added);
    if (isInScene_) added->enter();
    added->redraw();
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Shared<Node> self(this);
    redraw();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    exit();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::insertByZOrder(Shared<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    const Shared<Node> self(this);
    std::erase(parent_->children_, self);
    parent_->insertByZOrder(self);
    redraw();
}

void Node::enter() {
    if (std::exchange(isInScene_, true)) return;
    onEnter();
    // A copy, as a child may add or remove others.
    for (const auto& child : std::vector(children_)) {
        if (isInScene_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    if (!std::exchange(isInScene_, false)) return;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    onExit();
    if (const auto callback = onExit_) callback();
    stopActions();
    dropListeners();
}

const Transform& Node::toParent() const {
    if (!toParent_) {
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        Transform map{cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
        const Point origin =
            position_ - map.apply({anchor_.x * size_.width, anchor_.y * size_.height});
        map.tx = origin.x;
        map.ty = origin.y;
        toParent_ = map;
    }
    return *toParent_;
}

Transform Node::toCanvas() const {
    return parent_ ? parent_->toCanvas() * toParent() : toParent();
}

void Node::setVisible(bool visible) {
    if (isVisible_ == visible) return;
    redraw();
    isVisible_ = visible;
    redraw();
}

void Node::setOpacity(std::uint8_t opacity) {
    if (std::exchange(opacity_, opacity) != opacity) redraw();
}

void Node::run(Action action, int tag) {
    std::erase_if(actions_, [](const auto& running) { return running->isOver(); });
    actions_.push_back(make<RunningAction>(*this, std::move(action), tag));
    Scheduler::get().add(actions_.back());
}

void Node::stopActions() {
    for (const auto& action : std::exchange(actions_, {})) action->stop();
}

void Node::stopActions(int tag) {
    for (const auto& action : actions_) {
        if (action->tag() == tag) action->stop();
    }
}

Weak<Listener> Node::listen(Handlers handlers) {
    return listeners_.emplace_back(make<Listener>(*this, std::move(handlers)));
}

void Node::dropListeners() {
    for (const auto& listener : std::exchange(listeners_, {})) listener->node_ = nullptr;
}

bool Node::isReachable() const {
    return isInScene_ && isVisible_ && takesInput_ && (!parent_ || parent_->isReachable());
}

void Node::render(Painter& painter, const Transform& parentToPixels) {
    if (!isVisible_) return;
    const Transform toPixels = parentToPixels * toParent();
    draw(painter, toPixels);
    if (!children_.empty()) drawChildren(painter, toPixels);
}

void Node::drawChildren(Painter& painter, const Transform& toPixels) {
    if (clipsChildren_) painter.pushClip(Rect::at({}, size_), toPixels);
    for (const auto& child : children_) child->render(painter, toPixels);
    if (clipsChildren_) painter.popClip();
}

void Node::redraw() const {
    if (!isInScene_) return;
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->isVisible_) return;
    }
    Director::get().requestFrame();
}

}  // namespace engine
