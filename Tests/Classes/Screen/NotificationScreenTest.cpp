/*
 * Answers the request that the notification screen sends on opening, and checks the rows, the
 * detail dialog and how an empty or unreadable reply is told to the player. The fixture opens the
 * screen, so a test starts with that request waiting.
 */
#include "Screen/NotificationScreen.h"

#include "Support/GameTest.h"

namespace test {
namespace {

struct Notifications : GameTest {
    Notifications() {
        phone.startLoggedIn();
        phone.open(NotificationScreen::create());
    }
};

TEST_F(Notifications, RowsAreNumberedAndATapShowsTheWholeMessage) {
    std::string entries = R"({"message":"a\nb\nc"})";
    for (int i = 2; i <= 30; ++i) entries += R"(,{"message":"News )" + std::to_string(i) + "\"}";
    server.expect("getnotify?platform=ANDROID&language=0").reply("{\"notifys\":[" + entries + "]}");
    // The row cuts the message to two lines; the dialog below shows all three.
    EXPECT_EQ(phone.label("a\nb\nc")->lineCount(), 2);

    phone.tap("1");
    phone.settle();
    EXPECT_TRUE(phone.shows("Detail"));
    EXPECT_EQ(phone.label("a\nb\nc")->lineCount(), 3);
    phone.tap("Back");

    phone.drag({360, 50}, {360, 1000});
    EXPECT_FALSE(phone.shows("News 2"));
    EXPECT_NEAR(phone.centreOf(phone.label("12")).y, phone.centreOf(phone.label("News 12")).y,
                0.01);
}

TEST_F(Notifications, OnlyAReadableEmptyListSaysThatThereIsNothing) {
    // One entry that is not a text spoils the whole list: the readable first message is not shown
    // either.
    server.expect("getnotify").reply(R"({"notifys":[{"message":"one"},{"message":2}]})");
    EXPECT_EQ(phone.takeToast(), (SeenToast{kErrorText, 2}));
    EXPECT_THAT(phone.texts(), testing::ElementsAre("Notification"));

    phone.open(NotificationScreen::create());
    server.expect("getnotify").reply(R"({"notifys":[]})");
    EXPECT_TRUE(phone.shows("Data empty."));
}

}  // namespace
}  // namespace test
