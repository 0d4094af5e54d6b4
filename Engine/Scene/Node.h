#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Core/Counted.h"
#include "Core/Geometry.h"
#include "Scene/Action.h"
#include "Scene/Listener.h"

namespace engine {

class Painter;
class RunningAction;

inline constexpr int kNoTag = -1;

// An element of the scene. A parent owns its children and draws them over itself, by z-order and
// then in the order added. A node that leaves the scene loses its actions and listeners.
// The anchor is the point of the node that stands at its position and about which it scales and
// turns: the bottom left corner for plain nodes and layers, the centre for pictures and texts.
class Node : public Counted {
public:
    static Shared<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // Takes the child from the parent that it had.
    virtual void addChild(const Shared<Node>& child, int zOrder = 0);
    // Places and adds a child, and hands it back for further settings.
    template <class T>
    T* add(const Shared<T>& child, Point position, int zOrder = 0) {
        child->setPosition(position);
        addChild(child, zOrder);
        return child.get();
    }
    // May destroy the node.
    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(int tag);

    Node* parent() const { return parent_; }
    const std::vector<Shared<Node>>& children() const { return children_; }
    // The first child with the tag, or null when there is none or it is no T.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    // Puts the node in front of the siblings of the same z-order.
    void setZOrder(int zOrder);
    bool isInScene() const { return isInScene_; }
    // Runs when the node has left the scene.
    void setExitCallback(std::function<void()> callback) { onExit_ = std::move(callback); }

    Point position() const { return position_; }
    void setPosition(Point position) { reshape(position_, position); }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { reshape(anchor_, anchor); }
    // Before scaling.
    Size size() const { return size_; }
    virtual void setSize(Size size) { reshape(size_, size); }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { reshape(scale_, Point{x, y}); }
    Size scaledSize() const { return {size_.width * scale_.x, size_.height * scale_.y}; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { reshape(rotation_, degrees); }

    const Transform& toParent() const;
    Transform toCanvas() const;
    Point toLocal(Point canvasPoint) const { return toCanvas().inverse().apply(canvasPoint); }

    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible);
    // Of this node alone, not of its children.
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    // Children are then neither drawn nor touched outside the node's own rectangle.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    // The action starts once the node is in the scene.
    void run(Action action, int tag = kNoTag);
    void stopActions();
    void stopActions(int tag);

    // Input goes to the nodes in front first. Hidden nodes get none.
    Weak<Listener> listen(Handlers handlers);
    const std::vector<Shared<Listener>>& listeners() const { return listeners_; }
    // Shuts the node and everything in it off from touches, keys and typing.
    void setTakesInput(bool takes) { takesInput_ = takes; }
    // Whether input can reach the node: it is in the scene, and neither it nor a parent is hidden
    // or shut off.
    bool isReachable() const;

    // Draws the node with its children; `parentToPixels` leads from the parent's space to the
    // frame.
    void render(Painter& painter, const Transform& parentToPixels);

protected:
    // Children enter after their parent and leave before it.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void draw(Painter& /*painter*/, const Transform& /*toPixels*/) {}
    virtual void drawChildren(Painter& painter, const Transform& toPixels);
    // Asks for a new frame, when the node can be seen.
    void redraw() const;

private:
    friend class Director;
    friend class Listener;

    template <class T>
    void reshape(T& property, const T& value) {
        if (property == value) return;
        property = value;
        toParent_.reset();
        redraw();
    }
    Node* findChild(int tag) const;
    void insertByZOrder(Shared<Node> child);
    void enter();
    void exit();
    void dropListeners();

    Node* parent_ = nullptr;
    std::vector<Shared<Node>> children_;
    std::vector<Shared<RunningAction>> actions_;
    std::vector<Shared<Listener>> listeners_;
    std::function<void()> onExit_;
    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    mutable std::optional<Transform> toParent_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    std::uint8_t opacity_ = 255;
    bool isVisible_ = true;
    bool isInScene_ = false;
    bool clipsChildren_ = false;
    bool takesInput_ = true;
};

}  // namespace engine
