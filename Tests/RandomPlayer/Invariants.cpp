/*
 * Turns what must hold into test failures, in two ways. One draws a frame into a painter that
 * makes no picture but looks at the areas it is given and counts the clips. The other compares the
 * children of the running game with the dialog or view in front, then tries out listeners. Those
 * tries call real handlers, so checkAtRest() may change the state of a view.
 */
#include "RandomPlayer/Invariants.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

#include "Base/TextFieldLayer.h"
#include "Render/Painter.h"
#include "Render/TextLayout.h"
#include "Screen/CredentialsScreen.h"
#include "Widgets/PageView.h"
#include "Widgets/ScrollView.h"

namespace test::invariants {
namespace {

using engine::Transform;

class CheckingPainter : public engine::Painter {
public:
    // Runs as checkFrame() returns, when the whole frame has been drawn, so a clip still open now
    // was never popped.
    ~CheckingPainter() override { EXPECT_EQ(clips_, 0) << "Clips were left open"; }

    void fill(const Rect& target, const Transform& transform, Colour /*colour*/) override {
        check(target, transform);
    }
    void draw(engine::Texture& /*texture*/, const Rect& source, const Rect& target,
              const Transform& transform, Colour /*tint*/) override {
        check(source, {});
        check(target, transform);
    }
    bool write(const engine::TextRun& run, const Transform& transform, Colour /*colour*/) override {
        // The x of the last glyph stands for the width; an empty run has no last glyph to ask.
        const float width = run.glyphs.empty() ? 0 : run.glyphs.back().x;
        check(Rect::at(run.origin, {width, run.fontSize}), transform);
        return true;
    }
    void pushClip(const Rect& area, const Transform& transform) override {
        check(area, transform);
        ++clips_;
    }
    void pushEllipseClip(const Rect& bounds, const Transform& transform) override {
        pushClip(bounds, transform);
    }
    void popClip() override { EXPECT_GE(--clips_, 0) << "No clip was open"; }

private:
    static void check(const Rect& area, const Transform& transform) {
        const Point corner = transform.apply({area.right(), area.top()});
        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
    }

    int clips_ = 0;
};

// A node that is out of reach does not count itself, but its children are still searched and
// judged by their own reach.
bool anyInside(const Node& node, bool (*test)(const engine::Handlers&)) {
    const auto passes = [&](const auto& listener) { return test(listener->handlers()); };
    return (node.isReachable() && std::ranges::any_of(node.listeners(), passes)) ||
           std::ranges::any_of(node.children(),
                               [&](const auto& child) { return anyInside(*child, test); });
}

bool hearsTouches(const engine::Handlers& handlers) {
    return handlers.began && handlers.swallows;
}

bool hearsKeys(const engine::Handlers& handlers) {
    return static_cast<bool>(handlers.keyReleased);
}

bool takesAFinger(const Node& view) {
    const Point centre = Phone::centreOf(&view);
    const Touch touch{0, centre, centre, centre};
    for (const auto& listener : view.listeners()) {
        const engine::Handlers& handlers = listener->handlers();
        if (!handlers.began || !handlers.began(touch)) continue;
        // Takes the touch back, so that the view does not go on waiting for a finger that is not
        // there.
        if (handlers.cancelled) handlers.cancelled(touch);
        return true;
    }
    return false;
}

void checkScrolling(const Phone& phone) {
    // Holds the views for as long as their handlers run, since a handler may change the tree that
    // the plain pointers came from.
    std::vector<Shared<Node>> views;
    for (Node* node : phone.visibleNodes()) {
        const bool scrolls =
            dynamic_cast<engine::ScrollView*>(node) || dynamic_cast<engine::PageView*>(node);
        if (scrolls && node->size().height > 0 && !dynamic_cast<TextFieldLayer*>(node->parent())) {
            views.emplace_back(node);
        }
    }
    for (const auto& view : views) EXPECT_TRUE(takesAFinger(*view)) << "A list is frozen";
}

}  // namespace

void checkFrame(Phone& phone) {
    CheckingPainter painter;
    phone.director().draw(painter);
}

void checkAtRest(Phone& phone) {
    const app::Application& game = application();
    EXPECT_FALSE(phone.showsSpinner());
    // An ASSERT leaves the function when it fails, so the lines below never follow a null screen
    // or view.
    ASSERT_TRUE(game.getCurrentScreen());
    const Node* view = game.getCurrentScreen()->getLayer();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->position().x, 0) << "The view has stopped in its slide";
    EXPECT_EQ(game.isLoggedIn, !phone.screen<CredentialsScreen>());

    const Node* front = phone.dialog() ? phone.dialog() : view;
    const Node* drawnLast = nullptr;
    int overlays = 0;
    // Example: with a view and two dialogs, the last of the three must be the top dialog, and it
    // alone is reachable. There is still one overlay, not two.
    for (const auto& child : game.children()) {
        overlays += child->tag() == ApplicationManager::kOverlayTag;
        if (!dynamic_cast<BaseLayer*>(child.get())) continue;
        drawnLast = child.get();
        EXPECT_TRUE(child == view || dynamic_cast<BaseDialog*>(child.get())) << "A second view";
        EXPECT_EQ(child->isReachable(), child == front);
    }
    EXPECT_EQ(drawnLast, front);
    EXPECT_EQ(overlays, phone.dialog() ? 1 : 0);
    EXPECT_TRUE(anyInside(*front, hearsTouches));
    EXPECT_TRUE(anyInside(*front, hearsKeys));
    if (front == view) checkScrolling(phone);
}

}  // namespace test::invariants
