#include "Scene/Input.h"

#include <utility>

#include "Scene/Director.h"

namespace engine {
namespace {

// With a location, only the nodes that are not clipped away there.
void collectFrom(const Node& node, const Point* location, std::vector<Weak<Listener>>& found) {
    if (!node.isVisible()) return;
    if (!location || !node.clipsChildren() ||
        Rect::at({}, node.size()).contains(node.toLocal(*location))) {
        for (std::size_t i = node.children().size(); i-- > 0;) {
            collectFrom(*node.children()[i], location, found);
        }
    }
    if (!node.listeners().empty() && node.isReachable()) {
        found.insert(found.end(), node.listeners().begin(), node.listeners().end());
    }
}

// Keeps the listener and its node alive while a handler runs.
struct Target {
    explicit Target(const Weak<Listener>& handle)
        : listener(handle.lock()), node(listener ? listener->node() : nullptr) {}

    bool isReachable() const { return node && node->isReachable(); }

    template <class Event>
    void send(std::function<void(Event)> Handlers::*handler,
              std::type_identity_t<Event> event) const {
        if (node && listener->handlers().*handler) (listener->handlers().*handler)(event);
    }

    Shared<Listener> listener;
    Shared<Node> node;
};

}  // namespace

Input::Listeners Input::collect(const Point* location) const {
    Listeners found;
    if (director_.scene() && !director_.hasEnded())
        collectFrom(*director_.scene(), location, found);
    return found;
}

void Input::touchDown(int finger, Point location) {
    touchCancel(finger);
    Gesture gesture{{finger, location, location, location}, {}};
    for (const auto& handle : collect(&location)) {
        const Target target(handle);
        if (!target.isReachable()) continue;
        const Handlers& handlers = target.listener->handlers();
        if (finger == kWheelFinger && !handlers.scrolls && !handlers.swallows) continue;
        if (!handlers.began || !handlers.began(gesture.touch)) continue;
        gesture.claimants.push_back(handle);
        if (handlers.swallows) break;
    }
    gestures_[finger] = std::move(gesture);
}

void Input::touchMove(int finger, Point location) {
    const auto found = gestures_.find(finger);
    if (found == gestures_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);

    const Gesture gesture = found->second;
    for (const auto& handle : gesture.claimants) {
        const Target target(handle);
        if (target.isReachable()) target.send(&Handlers::moved, gesture.touch);
    }
}

void Input::touchUp(int finger, Point location) {
    const auto entry = gestures_.extract(finger);
    if (!entry) return;
    Touch touch = entry.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    for (const auto& handle : entry.mapped().claimants) {
        const Target target(handle);
        // What was covered under the finger must not act, but must hear that the touch is over.
        target.send(target.isReachable() ? &Handlers::ended : &Handlers::cancelled, touch);
    }
}

void Input::touchCancel(int finger) {
    const auto entry = gestures_.extract(finger);
    if (!entry) return;
    for (const auto& handle : entry.mapped().claimants) {
        Target(handle).send(&Handlers::cancelled, entry.mapped().touch);
    }
}

void Input::keyDown(Key key) {
    sendKey(key, &Handlers::keyPressed);
}

void Input::keyUp(Key key) {
    sendKey(key, &Handlers::keyReleased);
}

void Input::sendKey(Key key, std::function<void(Key)> Handlers::*handler) {
    for (const auto& handle : collect(nullptr)) {
        const Target target(handle);
        if (target.isReachable()) target.send(handler, key);
    }
}

Shared<TextReceiver> Input::typingTarget() const {
    return typingNode_ && typingNode_->isReachable() ? typingReceiver_.lock() : nullptr;
}

void Input::type(const std::string& text) {
    if (const auto target = typingTarget()) target->insertText(text);
}

void Input::deleteBackward() {
    if (const auto target = typingTarget()) target->deleteBackward();
}

void Input::attach(Node* node, Weak<TextReceiver> receiver) {
    typingNode_ = node;
    typingReceiver_ = std::move(receiver);
    director_.display().setKeyboardShown(true);
}

void Input::detach(const Node* node) {
    if (typingNode_.get() != node) return;
    typingNode_ = nullptr;
    typingReceiver_ = nullptr;
    hideKeyboard();
}

void Input::hideKeyboard() {
    director_.display().setKeyboardShown(false);
}

void Input::observeKeyboard(Weak<KeyboardObserver> observer) {
    std::erase_if(observers_, [](const auto& known) { return !known; });
    observers_.push_back(std::move(observer));
}

void Input::reportKeyboard(bool shown, const KeyboardNotice& notice) {
    for (const auto& handle : std::vector(observers_)) {
        const auto observer = handle.lock();
        if (observer)
            shown ? observer->keyboardWillShow(notice) : observer->keyboardWillHide(notice);
    }
}

}  // namespace engine
