#pragma once

#include <functional>
#include <utility>

#include "Core/Counted.h"
#include "Core/Geometry.h"

namespace engine {

// One finger, in canvas coordinates.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;
};

// The finger that a mouse wheel moves. It is never lifted, only cancelled.
inline constexpr int kWheelFinger = -1;

enum class Key { Other = 0, Back = 6 };

// Any handler may be empty, and may remove any node or listener, its own included.
struct Handlers {
    // Returning true claims the touch: only then do the other three hear of it.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    // A claimed touch reaches nothing further back.
    bool swallows = false;
    // The wheel's finger is offered only to listeners that scroll or swallow.
    bool scrolls = false;

    std::function<void(Key)> keyPressed{};
    std::function<void(Key)> keyReleased{};
};

class Node;

// Handlers attached to a node, which owns them; see Node::listen.
class Listener : public Counted {
public:
    Listener(Node& node, Handlers handlers) : node_(&node), handlers_(std::move(handlers)) {}

    const Handlers& handlers() const { return handlers_; }
    // Null once the listener has been removed.
    Node* node() const { return node_; }
    void remove();

private:
    friend class Node;

    Node* node_;
    Handlers handlers_;
};

}  // namespace engine
