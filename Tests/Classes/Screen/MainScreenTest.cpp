/*
 * Turns the pages of the main screen by swipe, tap and back key, and reads the current tab from
 * the x position of the tab marker. The canvas is 720 wide, so three tabs are centred on 120, 360
 * and 600, and two on 180 and 540.
 */
#include "Screen/MainScreen.h"

#include "Screen/NotificationScreen.h"
#include "Support/GameTest.h"

namespace test {
namespace {

struct Home : GameTest {
    Home() {
        server.always("getleagues", kNoLeagues);
        server.always("getfreecoin", R"({"status":-1,"message":"Nothing today"})");
    }

    float markerX() const { return phone.centreOf(phone.pictures("main/bg_select.png").at(0)).x; }
    void swipe(float distance) {
        phone.drag({360, 500}, {360 + distance, 500});
        phone.settle();
    }
    void tapTab(const std::string& caption) {
        phone.tap(caption);
        phone.settle();
    }
};

TEST_F(Home, SwipesAndTapsTurnThePagesAndTheMarkerFollows) {
    phone.startAtHome();
    swipe(-60);
    EXPECT_EQ(markerX(), 120);
    swipe(-80);
    EXPECT_EQ(markerX(), 360);
    EXPECT_TRUE(phone.shows("player1"));

    // None of these may turn a page: a drag more upward than sideways, a slip of 21 during a tap,
    // a touch that crosses the border between two tabs at 240, and a tap above the tabs.
    phone.drag({360, 300}, {260, 900});
    phone.drag({100, 60}, {121, 60});
    phone.drag({235, 60}, {245, 60});
    phone.tap(Point{100, 127});
    phone.settle();
    EXPECT_EQ(markerX(), 360);

    tapTab("Free Coin");
    EXPECT_EQ(markerX(), 600);
    tapTab("Tournament");
    EXPECT_EQ(markerX(), 120);
}

TEST_F(Home, WithoutTheFullOfferThereAreTwoTabs) {
    phone.startAtHome({{"isshowfull", "0"}});
    EXPECT_FALSE(phone.shows("Free Coin"));
    EXPECT_EQ(markerX(), 180);
    phone.tap(Point{700, 60});
    phone.settle();
    swipe(-200);
    EXPECT_EQ(markerX(), 540);
    EXPECT_TRUE(phone.shows("player1"));
}

TEST_F(Home, AThirdTabWithoutAPageDoesNothing) {
    phone.startAtHome({{"isshowfull", "2"}});
    tapTab("Free Coin");
    EXPECT_EQ(markerX(), 120);
}

TEST_F(Home, ComingBackFromTheNotificationsShowsTheTabThatWasLeft) {
    phone.startAtHome();
    tapTab("Profile");
    phone.tapPicture("main/ic_notify.png");
    phone.settle();
    EXPECT_TRUE(phone.screen<NotificationScreen>());
    server.expect("getnotify").fail();

    phone.pressBack();
    phone.settle();
    EXPECT_EQ(markerX(), 360);
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(true)");
    phone.tap("Contact");
    EXPECT_NE(java.last("showFanpage"), "");
}

TEST_F(Home, TheBackKeyAndTheBackAreaAskBeforeQuitting) {
    phone.startAtHome();
    phone.pressBack();
    phone.settle();
    // Swiped while the question is open, so the page behind it must not move. The same swipe after
    // the dialog has closed does turn it.
    swipe(-200);
    phone.tap("Back");
    EXPECT_EQ(markerX(), 120);
    swipe(-200);
    EXPECT_EQ(markerX(), 360);
    EXPECT_FALSE(phone.director().hasEnded());

    phone.tapPicture("main/ic_back.png");
    phone.settle();
    phone.tap("OK");
    EXPECT_TRUE(phone.director().hasEnded());
}

}  // namespace
}  // namespace test
