/*
 * Checks that the spinner is a single dialog that can be shown, cancelled and hidden without
 * disturbing other dialogs, and that it is drawn undistorted.
 */
#include "Base/Progress.h"

#include "Base/Dialog1Action.h"
#include "Res/Img.h"
#include "Support/GameTest.h"

namespace test {
namespace {

struct Spinner : GameTest {
    Spinner() {
        phone.display.pixels = {720, 1800};
        phone.startLoggedIn();
    }
};

TEST_F(Spinner, ThereIsOnlyOneAndTheFirstShowDecidesAboutTheBackKey) {
    Progress::show(false);
    Progress::show(true);
    phone.pressBack();
    EXPECT_TRUE(phone.showsSpinner());
    Progress::hide();
    EXPECT_FALSE(phone.dialog());

    showNotice("Below");
    Progress::show(true);
    phone.pressBack();
    EXPECT_FALSE(phone.showsSpinner());
    // No spinner is left to hide here, and the notice must not be taken in its place.
    Progress::hide();
    EXPECT_TRUE(phone.dialog<Dialog1Action>());
}

TEST_F(Spinner, ItCanBeHiddenFromUnderAnotherDialog) {
    Progress::show(false);
    showNotice("Above");
    Progress::hide();
    phone.pressBack();
    EXPECT_FALSE(phone.dialog());
}

TEST_F(Spinner, ItStaysSquareOnATallScreenThroughItsFramesAndQuarterTurns) {
    Progress::show(false);
    const Sprite* sprite = phone.pictures(picture::kSpinner).at(0);
    phone.director().step(0.22);
    for (const float degrees : {0, 90, 180}) {
        EXPECT_EQ(sprite->frame(), (Rect{240, 120, 120, 120}));
        EXPECT_EQ(sprite->rotation(), degrees);
        const Rect area = sprite->toCanvas().bounds(Rect::at({}, sprite->size()));
        EXPECT_NEAR(area.height, 94, 0.01);
        // The canvas is stretched by 1800 / 1200 = 1.5 vertically and not at all horizontally, so
        // 141 by 94 units make 141 by 141 pixels, at quarter turns too.
        EXPECT_NEAR(area.width, 94 * 1.5, 0.01);
        // After 0.36 seconds the same frame is back, turned by 90 degrees more.
        phone.director().step(0.36);
    }
}

}  // namespace
}  // namespace test
