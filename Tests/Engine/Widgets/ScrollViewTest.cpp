/*
 * Checks how a scroll view follows a finger, glides on and springs back from beyond its ends,
 * mostly by reading the vertical offset after simulated touches and set spans of time. The fixture
 * puts a view of 400 by 600 over taller content of the same width, so only the vertical can move,
 * and it starts at the content's top. A subclass counts the calls of the bounce hook, which shows
 * when a bounce is reported as over.
 */
#include "Widgets/ScrollView.h"

#include <gtest/gtest.h>

#include "Support/Stage.h"

namespace engine {
namespace {

class CountingScrollView : public ScrollView {
public:
    using ScrollView::ScrollView;
    int bounces = 0;

protected:
    void didBounceBack() override { ++bounces; }
};

// 600 high over 2,000.3 of content, a height with which sloppy arithmetic misses the ends.
class Scrolling : public testing::Test {
protected:
    // The offset that shows the top of the content, -1400.3. Offsets at rest run from here up to
    // 0, which shows the bottom.
    static constexpr float kTop = 600 - 2000.3f;

    Scrolling() { view->setContentSize({400, 2000.3f}); }

    float y() const { return view->contentOffset().y; }
    void fling(float step) {
        // One frame passes before each move and none before the release, so the finger leaves at a
        // speed of one step per frame.
        stage.press({200, 300});
        for (float i = 1; i <= 3; ++i) {
            stage.advance(test::Stage::kFrame);
            stage.move({200, 300 + i * step});
        }
        stage.release({200, 300 + 3 * step});
    }

    test::Stage stage;
    CountingScrollView* view = stage.scene().add(make<CountingScrollView>(Size{400, 600}), {});
};

TEST_F(Scrolling, FollowsTheFingerAlongItsDirectionAndStaysWhereAStillFingerLeavesIt) {
    EXPECT_EQ(y(), kTop);
    stage.drag({200, 100}, {300, 500});
    stage.advance(2);
    EXPECT_EQ(view->contentOffset().x, 0);
    // The finger went 400 up and 100 sideways; only the 400 counts, and the two seconds after it
    // add no glide.
    EXPECT_NEAR(y(), kTop + 400, 0.01);
    EXPECT_EQ(view->bounces, 0);
}

TEST_F(Scrolling, FlingSlowsDownUntilItStopsOrIsCaught) {
    fling(30);
    const float released = y();
    stage.advance(0.1);
    const float first = y() - released;
    stage.advance(0.1);
    const float second = y() - released - first;
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first);
    stage.advance(3);
    EXPECT_NEAR(y() - released, 580, 1);

    fling(-30);
    stage.advance(0.1);
    stage.tap(Point{200, 300});
    const float caught = y();
    stage.advance(1);
    EXPECT_EQ(y(), caught);
    EXPECT_EQ(view->bounces, 0);
}

TEST_F(Scrolling, BouncesBackToExactlyItsEnds) {
    stage.drag({200, 500}, {200, 200});
    // The finger pulled 300 past the end, yet the content must give way by less than that, though
    // by more than 100.
    EXPECT_LT(y(), kTop - 100);
    EXPECT_GT(y(), kTop - 300);
    // The bounce lasts longer than 0.125 seconds and is over by 0.15, so these two steps close in
    // on its end.
    stage.advance(0.125);
    EXPECT_EQ(view->bounces, 0);
    stage.advance(0.025);
    EXPECT_EQ(y(), kTop);
    EXPECT_EQ(view->bounces, 1);

    fling(95);
    stage.advance(3);
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(view->bounces, 2);
}

TEST_F(Scrolling, DragTakesTheContentFromABounceWhoseEndIsStillReported) {
    stage.drag({200, 500}, {200, 200});
    stage.advance(0.05);
    stage.press({200, 500});
    stage.move({200, 400});
    const float held = y();
    stage.advance(0.1);
    // The first bounce would have ended by now. The held content must not move, although the end
    // is reported.
    EXPECT_EQ(y(), held);
    EXPECT_EQ(view->bounces, 1);

    // Let go, caught and let go again: the second bounce takes the place of the first.
    stage.release({200, 400});
    stage.advance(0.05);
    stage.press({200, 500});
    stage.move({200, 400});
    stage.release({200, 400});
    // By now 0.175 seconds have passed since the first of these two releases, enough for its
    // bounce to end. A count still at 1 shows that it was replaced; the second bounce needs
    // another 0.025.
    stage.advance(0.125);
    EXPECT_EQ(view->bounces, 1);
    stage.advance(0.025);
    EXPECT_EQ(y(), kTop);
    EXPECT_EQ(view->bounces, 2);
}

TEST_F(Scrolling, WheelThatKeepsTurningAtAnEndDoesNotPullTheContentAway) {
    for (int turn = 0; turn < 30; ++turn) {
        // Each round pulls 100 further without a release, 3,000 in all, and leaves less time than
        // a bounce takes. The content must still stay within 200 of the end.
        stage.press({200, 300}, kWheelFinger);
        stage.move({200, 200}, kWheelFinger);
        stage.advance(0.05);
    }
    EXPECT_GT(y(), kTop - 200);
    EXPECT_GT(view->bounces, 0);
}

TEST_F(Scrolling, NothingLeavesItStrandedPastAnEnd) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"cancelled", [&] { stage.input().touchCancel(0); }},
        {"touch off", [&] { view->setTouchEnabled(false); }},
        {"covered",
         [&] {
             view->setTakesInput(false), stage.release({200, 200});
         }},
        {"moved to another parent", [&] { stage.scene().addChild(view); }},
        {"touched in the bounce",
         [&] {
             stage.release({200, 200}), stage.press({200, 200});
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        stage.press({200, 500});
        stage.move({200, 200});
        ASSERT_LT(y(), kTop) << name;
        interrupt();
        // Exactly the length of a bounce, so whatever the interruption was, the return must have
        // begun at once.
        stage.advance(0.15);
        EXPECT_EQ(y(), kTop) << name;
        // Restores touch and input and lifts the finger, so that the next interruption starts from
        // the same state.
        stage.release({200, 200});
        view->setTouchEnabled(true);
        view->setTakesInput(true);
    }
}

TEST_F(Scrolling, ChangeOfSizeKeepsTheDistanceFromTheTopWithinTheEnds) {
    view->setContentSize({400, 2000});
    view->setContentOffset({0, -1000});
    view->setSize({400, 300});
    // At -1000 the view's top edge was at 1600 of 2000, 400 below the content's top. With a height
    // of 300, the same 400 needs 1300 + 300 = 1600.
    EXPECT_EQ(y(), -1300);
    view->setContentSize({400, 500});
    // Keeping the 400 would take an offset of 200, beyond the end at 0, so it is held at 0.
    EXPECT_EQ(y(), 0);
    view->setContentSize({400, 100});
    // Content shorter than the view has a single resting place, at the view's top: 300 - 100 =
    // 200.
    EXPECT_EQ(y(), 200);
    view->setContentOffset({50, -999});
    EXPECT_EQ(view->contentOffset(), (Point{0, 200}));
}

TEST_F(Scrolling, SecondFingerTakesOverOnlyUntilTheFirstScrolls) {
    stage.press({100, 100}, 0);
    stage.press({300, 100}, 1);
    // The second finger has taken over, so the first one's 300 moves nothing. Once the second has
    // scrolled by 100, the third finger's 400 is ignored as well.
    stage.move({100, 400}, 0);
    EXPECT_EQ(y(), kTop);
    stage.move({300, 200}, 1);
    stage.press({200, 100}, 2);
    stage.move({200, 500}, 2);
    EXPECT_NEAR(y(), kTop + 100, 0.01);
}

TEST_F(Scrolling, LetsTouchesThroughAndKeepsThemFromClippedChildren) {
    int behind = 0;
    int inside = 0;
    stage.scene().listen({.began = [&](const Touch&) { return ++behind > 0; }});
    view->add(Node::create(), {})->listen({.began = [&](const Touch&) { return ++inside > 0; }});
    stage.tap(Point{200, 300});
    // This drag starts above the 600 high view, so the scene behind sees it, but neither the child
    // nor the scrolling does.
    stage.drag({200, 700}, {200, 1000});
    EXPECT_EQ(behind, 2);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(y(), kTop);
}

}  // namespace
}  // namespace engine
