#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Scene/Node.h"

namespace engine {

// A row of pages, each as large as the view, that follows one finger sideways and settles on a
// page when it is let go. It lets every touch through, and sees those that its pages let through.
class PageView : public Node {
public:
    static Shared<PageView> create(Size size) { return make<PageView>(size); }
    explicit PageView(Size size);

    void addPage(const Shared<Node>& page);
    void removeAllPages();
    // Null when there is no such page.
    Node* page(int index) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int currentPage() const { return current_; }

    // The page is current at once and comes into place over 0.2 s. Ignores an index without a page.
    virtual void scrollToPage(int index);
    // How far the finger must travel to turn the page; half the width until it is set.
    void setTurnThreshold(float units) { turnThreshold_ = units; }
    // Runs whenever the pages have settled, on another page or on the same.
    void setTurnCallback(std::function<void()> callback) { onTurn_ = std::move(callback); }

    // Switching it off sends dragged pages back; pages that are settling go on.
    void setTouchEnabled(bool enabled);

protected:
    void onEnter() override;
    void onExit() override;

    // These hear of the one finger that is followed.
    virtual void touchBegan(const Touch& /*touch*/) {}
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);

private:
    bool claim(const Touch& touch);
    float restingX(int index) const { return -static_cast<float>(index) * size().width; }
    void moveStrip(float x);
    void forgetTouch();

    // Holds one frame a page, which keeps the page's drawing and touches to its own place.
    Shared<Node> strip_ = Node::create();
    std::vector<Shared<Node>> pages_;
    std::function<void()> onTurn_;
    std::optional<int> finger_;
    float turnThreshold_;
    int current_ = 0;
    bool isDragging_ = false;
    bool isTurnDue_ = false;
    bool isTouchEnabled_ = true;
};

}  // namespace engine
