/*
 * Lays the pages side by side on one strip and shows them by moving it: a page rests when the
 * strip's x is minus its index times the width. A claimed finger drags the strip, and its release
 * chooses a page for scrollToPage, which slides there and then runs the turn callback. A drag can
 * stop a slide whose callback is still owed; isTurnDue_ remembers that.
 */
#include "Widgets/PageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double kSettleSeconds = 0.2;
constexpr int kSettleTag = 1;

}  // namespace

PageView::PageView(Size size) : turnThreshold_(size.width / 2) {
    Node::setSize(size);
    setClipsChildren(true);
    Node::addChild(strip_);
}

void PageView::addPage(const Shared<Node>& page) {
    // pageCount() is still the new page's index here, so this must come before the push_back: at
    // width 300 the third page gets x = 600.
    Node* frame = strip_->add(Node::create(), {-restingX(pageCount()), 0});
    frame->setSize(size());
    frame->setClipsChildren(true);
    pages_.push_back(page);
    moveStrip(strip_->position().x);
    frame->addChild(page);
}

void PageView::removeAllPages() {
    // A slide left running would go on moving the emptied strip and run its callback.
    stopActions(kSettleTag);
    forgetTouch();
    isTurnDue_ = false;
    current_ = 0;
    strip_->removeAllChildren();
    pages_.clear();
    moveStrip(0);
}

Node* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index].get() : nullptr;
}

void PageView::scrollToPage(int index) {
    if (!page(index)) return;
    forgetTouch();
    current_ = index;
    isTurnDue_ = true;

    const auto slide = [this, from = strip_->position().x, to = restingX(index)](Node&, float t) {
        moveStrip(std::lerp(from, to, t));
    };
    const Action settle{{{kSettleSeconds, [slide](Node&) -> Action::Tween { return slide; }}}};
    stopActions(kSettleTag);
    run(sequence({settle, call([this] {
                      // Cleared first, since the callback may call scrollToPage, which sets it
                      // again.
                      isTurnDue_ = false;
                      if (const auto callback = onTurn_) callback();
                  })}),
        kSettleTag);
}

void PageView::moveStrip(float x) {
    strip_->setX(x);
    for (const auto& frame : strip_->children()) {
        // At rest the neighbours are exactly one width away and hidden. With width 300 and x at
        // -450, frames 1 and 2 stand at -150 and 150, and both show.
        frame->setVisible(std::abs(x + frame->position().x) < size().width);
    }
}

void PageView::setTouchEnabled(bool enabled) {
    isTouchEnabled_ = enabled;
    if (enabled) return;
    isDragging_ ? scrollToPage(current_) : forgetTouch();
}

void PageView::forgetTouch() {
    finger_.reset();
    isDragging_ = false;
}

void PageView::onEnter() {
    listen({.began = [this](const Touch& touch) { return claim(touch); },
            .moved =
                [this](const Touch& touch) {
                    if (finger_ == touch.id) touchMoved(touch);
                },
            .ended =
                [this](const Touch& touch) {
                    if (finger_ != touch.id) return;
                    touchEnded(touch);
                    forgetTouch();
                },
            .cancelled =
                [this](const Touch& touch) {
                    if (finger_ == touch.id) scrollToPage(current_);
                }});
}

void PageView::onExit() {
    forgetTouch();
    moveStrip(restingX(current_));
}

bool PageView::claim(const Touch& touch) {
    if (!isTouchEnabled_ || isDragging_ || pages_.empty()) return false;
    if (!Rect::at({}, size()).contains(toLocal(touch.location))) return false;
    finger_ = touch.id;
    touchBegan(touch);
    return true;
}

// Only a drag interrupts the settling: a touch that turns out to be a list's must not stop it.
void PageView::touchMoved(const Touch& touch) {
    isDragging_ = true;
    stopActions(kSettleTag);
    const float movement = toLocal(touch.location).x - toLocal(touch.previous).x;
    // clamp needs its ends in order, which takes at least one page: claim refuses an empty view,
    // and removeAllPages forgets the finger.
    moveStrip(std::clamp(strip_->position().x + movement, restingX(pageCount() - 1), 0.0f));
}

void PageView::touchEnded(const Touch& touch) {
    const float travel = isDragging_ ? toLocal(touch.location).x - toLocal(touch.start).x : 0;
    const int neighbour = travel < 0 ? current_ + 1 : current_ - 1;
    // A pull past the first or last page goes straight back without a callback, unless one is
    // still owed.
    if (travel != 0 && !page(neighbour) && !isTurnDue_) {
        moveStrip(restingX(current_));
        return;
    }
    // With a threshold of 150, a travel of -160 on page 0 turns to page 1, and -100 slides back to
    // page 0.
    const bool turns = travel != 0 && std::abs(travel) >= turnThreshold_ && page(neighbour);
    scrollToPage(turns ? neighbour : current_);
}

}  // namespace engine
