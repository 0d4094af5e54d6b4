/*
 * Checks how TapTracker decides whether a press and a release make a tap on a target, and how
 * hitButton() finds the area of a button on a stage.
 */
#include "Base/TapTracker.h"

#include <gmock/gmock.h>

#include "Base/BaseButtonScale.h"
#include "Res/Style.h"
#include "Support/Stage.h"

namespace test {
namespace {

using Slip = TapTracker::Slip;

Touch at(float x) {
    return {0, {x, 50}, {}, {}};
}

TEST(Taps, EachSlipRuleHasItsOwnLimit) {
    struct Case {
        Slip slip;
        // Like last, a distance from the press at x = 50; last is where the finger lifts.
        float furthest;
        float last;
        bool counts;
    };
    // The limit is 20. Where slipping is ignored, only the target counts: 49 ends at 99, inside
    // the 100 wide area, and 50 ends on its edge, which is outside.
    const Case cases[] = {
        {Slip::Ignored, 500, 49, true},
        {Slip::Ignored, 50, 50, false},
        {Slip::CancelsBeyondLimit, 20, 20, true},
        {Slip::CancelsBeyondLimit, 21, 0, false},
        {Slip::CancelsAtLimit, 19, 19, true},
        {Slip::CancelsAtLimit, 20, 0, false},
        {Slip::CancelsWhenReleasedBeyondLimit, 40, 20, true},
        {Slip::CancelsWhenReleasedBeyondLimit, 21, 21, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        TapTracker tracker;
        tracker.slip = test.slip;
        tracker.add(1, hitArea({0, 0, 100, 100}));
        // Overlaps the first area, which was added earlier and must win.
        tracker.add(2, hitArea({0, 0, 200, 100}));
        EXPECT_TRUE(tracker.press(at(50)));
        tracker.move(at(50 + test.furthest));
        EXPECT_EQ(tracker.release(at(50 + test.last)),
                  test.counts ? std::optional(1) : std::nullopt);
        EXPECT_EQ(tracker.release(at(50)), std::nullopt);
    }
}

TEST(Taps, AButtonIsHitStrictlyInsideItsMarginWhereverItsParentIsAndNeverOnceGone) {
    Stage stage;
    const auto create = [](const char* file) {
        return BaseButtonScale::create(file, kBoxInsets, {100, 40}, "", font::kBold, 30);
    };
    EXPECT_FALSE(create("no/such.png"));

    Node* form = stage.scene().add(Node::create(), {200, 0});
    BaseButtonScale* button = form->add(create("dialog/bt_accept.png"), {50, 50});
    button->setString("Too late");
    EXPECT_EQ(button->getString(), "");
    const HitTest hits = hitButton(button, {20, 0});
    // The centre is at 200 + 50 = 250. Half the width is 50 and the margin of 20 adds 10 on either
    // side, so the edge is at 310 and does not itself count.
    EXPECT_TRUE(hits({309, 69}));
    EXPECT_FALSE(hits({310, 50}));
    EXPECT_FALSE(hits({250, 70}));
    // The button goes with its parent, and hits must then report false rather than keep it alive.
    form->removeFromParent();
    EXPECT_FALSE(hits({250, 50}));
}

}  // namespace
}  // namespace test
