#pragma once

#include <optional>

#include "Scene/Node.h"

namespace engine {

// A window of the node's own size onto a larger container, which follows one finger, glides on
// after the release and bounces back from beyond its ends. It lets every touch through to what
// lies behind it.
//
// The offset is the container's position. Content hangs from the top: there the offset's y is the
// view's height less the content's, and at the bottom of a content that is long enough it is 0.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static Shared<ScrollView> create(Size size) { return make<ScrollView>(size); }
    // Without a container it makes a plain one.
    explicit ScrollView(Size size, Shared<Node> container = nullptr);

    // The child goes into the container.
    void addChild(const Shared<Node>& child, int zOrder = 0) override;
    Node* container() const { return container_.get(); }

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    // Both keep the distance from the top, as far as the new ends allow.
    void setSize(Size size) override;
    void setContentSize(Size size);
    Size contentSize() const { return container_->size(); }

    Point contentOffset() const { return container_->position(); }
    // At once, and no further than the ends.
    void setContentOffset(Point offset);

    // Switching it off cancels the touch that is being followed.
    void setTouchEnabled(bool enabled);

protected:
    // The offsets at which the content may rest.
    struct Range {
        Point lowest;
        Point highest;
    };

    void onEnter() override;
    void onExit() override;

    // These hear of the one finger that is followed. A new finger inside the view takes over,
    // unless the old one is scrolling.
    virtual void touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled();
    // Whether the finger that is down has scrolled the content.
    bool isDragging() const { return isDragging_; }

    virtual Range restingRange() const;
    // Another part of the content may have come into view.
    virtual void didScroll() {}
    virtual void didBounceBack() {}

    // Does nothing while the content is within its ends.
    void bounceBack();

private:
    bool claim(const Touch& touch);
    void cancelTouch();
    Point alongDirection(Point movement) const;
    Point withinEnds(Point offset) const;
    float distanceFromTop() const;
    void restoreDistanceFromTop(float distance);
    void moveContent(Point offset);
    void drag(Point movement);
    void recordSpeed(Point movement);
    void glide();

    Shared<Node> container_;
    Direction direction_ = Direction::Vertical;
    std::optional<int> finger_;
    // How far the finger came in the last frame in which it moved.
    Point speed_;
    bool hasMovedThisFrame_ = false;
    bool isDragging_ = false;
    bool isBouncing_ = false;
    bool isTouchEnabled_ = true;
};

}  // namespace engine
