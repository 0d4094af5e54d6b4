/*
 * Checks when a scaling menu item fires, by sending touches to a stage and moving its time on by
 * hand. The items raise fired, so a test sees at which step the callback ran and how often.
 */
#include "Base/MenuScaleLayer.h"

#include <gtest/gtest.h>

#include "Support/Stage.h"

namespace {

class ScalingMenu : public testing::Test {
protected:
    static constexpr Point kItem{300, 300};
    static constexpr Point kBeside{360, 300};

    ItemMenuScale* addItem(bool animated) {
        const auto picture = ColourLayer::create(kWhite, {100, 100});
        return menu->add(ItemMenuScale::create(
                             picture, [this] { ++fired; }, animated),
                         kItem);
    }

    test::Stage stage;
    MenuScaleLayer* menu = stage.scene().add(MenuScaleLayer::create(), {});
    int fired = 0;
};

TEST_F(ScalingMenu, ItemFiresOnceBothItsSwellAndTheTouchHaveEnded) {
    const ItemMenuScale* item = addItem(true);
    stage.tap(kItem);
    // At 0.15 seconds the item is still swelling, so the ended touch has to wait; by 0.3 it has
    // fired.
    stage.advance(0.15);
    EXPECT_GT(item->scaleX(), 1.1);
    EXPECT_EQ(fired, 0);
    stage.advance(0.15);
    EXPECT_EQ(fired, 1);

    stage.press(kItem);
    stage.advance(1);
    EXPECT_EQ(fired, 1);
    stage.release(kItem);
    EXPECT_EQ(fired, 2);
}

TEST_F(ScalingMenu, PressesThatEndBesideTheItemFireNothingAndLeaveItsSizeAlone) {
    const ItemMenuScale* item = addItem(true);
    // The releases come 0.1 seconds into the swell, so a size taken over from a half-swollen item
    // would add up over the rounds.
    for (int i = 0; i < 3; ++i) {
        stage.press(kItem);
        stage.advance(0.1);
        stage.release(kBeside);
    }
    stage.advance(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(item->scaleX(), 1);
}

TEST_F(ScalingMenu, InterruptedPressDoesNotLockTheMenu) {
    addItem(false);
    stage.press(kItem);
    stage.input().touchCancel(0);
    stage.press(kItem);
    // Disabled while the finger is down, the menu must drop that press as well as the tap after
    // it.
    menu->setEnaleTouch(false);
    stage.release(kItem);
    stage.tap(kItem);
    EXPECT_EQ(fired, 0);

    menu->setEnaleTouch(true);
    stage.tap(kItem);
    EXPECT_EQ(fired, 1);
}

}  // namespace
