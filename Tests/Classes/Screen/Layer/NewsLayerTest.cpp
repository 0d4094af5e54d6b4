/*
 * Checks the list of app offers under the Free Coin tab, which always keeps a row for the video
 * advertisement. The fixture opens the main screen, gets the tournament tab's request out of the
 * way and turns to the tab, whose own getfreecoin request each test answers. From there the tests
 * install offers, refresh, change tabs and scroll, watching the Java calls, the balance and the
 * pictures on the rows.
 */
#include "Core/ResourceFolder.h"
#include "Res/Res.h"
#include "Screen/MainScreen.h"
#include "Services/Files.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kAdRow = "Watch Advertisement";

// Only the first offer has a picture.
std::string offers(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        // The ampersand in the id shows whether it is encoded in requests. Offer 2 is worth 2000,
        // so amounts also tell the offers apart.
        list += std::string(i > 1 ? "," : "") + R"({"id":"com.app&)" + number +
                R"(","name":"App )" + number + R"(","linkdown":"market://)" + number +
                R"(","linkpic":")" + (i == 1 ? "http://pics.test/1.png" : "") + R"(","money":)" +
                number + "000}";
    }
    return R"({"status":1,"message":"Install and open it","list":[)" + list + "]}";
}

struct FreeCoinTab : GameTest {
    FreeCoinTab() {
        phone.startLoggedIn();
        // The main screen asks for leagues first. A standing refusal keeps that request from
        // mixing with the tests, and its toast is taken away below.
        server.always("getleagues", R"({"status":-1,"message":""})");
        phone.open(MainScreen::create());
        phone.settle();
        phone.takeToast();
        turnTo("Free Coin");
    }

    void turnTo(const std::string& tab) {
        phone.tap(tab);
        phone.settle();
    }
    void pull() {
        phone.drag({360, 1000}, {360, 500});
        phone.settle();
    }
    void answer(const std::string& body) {
        server.expect("getfreecoin?platform=ANDROID&language=0").reply(body);
    }
    void install(const std::string& name) {
        phone.tap(name);
        phone.settle();
        EXPECT_TRUE(phone.shows("Install and open it"));
        // Clears earlier calls, so that java.calls holds just what pressing Install causes.
        java.takeCalls();
        phone.tap("Install");
    }
    std::size_t countOf(Img icon) const { return phone.pictures(Res::getImg(icon)).size(); }
};

TEST_F(FreeCoinTab, WithoutOffersTheVideoRowRemains) {
    answer(R"({"status":0,"message":"None today"})");
    EXPECT_TRUE(phone.shows("+500 C"));
    EXPECT_EQ(countOf(Img::EarnBadge), 1u);
    // A reply without offers is a normal state here and must not raise a toast.
    EXPECT_EQ(phone.takeToast(), SeenToast{});
    phone.tap(kAdRow);
    EXPECT_EQ(java.last("showAdvVideo"), "showAdvVideo(0)");
}

TEST_F(FreeCoinTab, InstallingReportsTheOfferAndOpensItsStorePageButAddsNoCoins) {
    answer(offers(2));
    EXPECT_TRUE(phone.shows("+2.000 C"));
    expectFailuresAreToasted(
        "actiondownapp", [&] { install("App 2"); }, 3, 3);
    // The store page opens only after the server has taken the report, so failures must cause no
    // Java call.
    EXPECT_THAT(java.calls, IsEmpty());

    install("App 2");
    // The id is encoded as %26 here, while the tracking call below keeps the plain ampersand. The
    // 2000 coins are reported, but the balance stays at 1000.
    server.expect("actiondownapp?userid=7&gameid=com.app%262&idads=&money=2000&language=0")
        .reply(R"({"status":0})");
    EXPECT_THAT(java.calls,
                ElementsAre("openUrl(market://2)",
                            ContainsRegex("Download App.*UserId.*7.*Id Of App.*app&2")));
    EXPECT_EQ(account().money, 1000);
}

TEST_F(FreeCoinTab, OffersAreAskedForWhileThereAreNoneAndOnAPull) {
    server.expect("getfreecoin").fail();
    EXPECT_EQ(phone.takeToast(), (SeenToast{kErrorText, 3}));
    // The list is still empty, so turning back to the tab asks again. Once offers are held,
    // returning from the notifications does not.
    turnTo("Profile");
    turnTo("Free Coin");
    answer(offers(2));

    phone.tapPicture(Res::getImg(Img::NotifyIcon));
    phone.settle();
    server.expect("getnotify").reply(R"({"notifys":[]})");
    phone.pressBack();
    phone.advance(1);
    EXPECT_TRUE(phone.shows("App 2"));
    EXPECT_FALSE(phone.showsSpinner());

    pull();
    // The entry lacks most of its fields, so the whole reply is refused: neither the offers nor
    // the message may change.
    answer(R"({"status":1,"message":"Other","list":[{"id":"x"}]})");
    EXPECT_EQ(phone.takeToast(), (SeenToast{kErrorText, 3}));
    EXPECT_TRUE(phone.shows("App 2"));
    EXPECT_EQ(phone.screen<MainScreen>()->freeCoinMessage, "Install and open it");

    pull();
    answer(offers(1));
    EXPECT_THAT(phone.texts(),
                AllOf(Contains(kAdRow), Contains("App 1"), testing::Not(Contains("App 2"))));
}

TEST_F(FreeCoinTab, APictureStaysWithItsOfferWhenRowsAreReused) {
    answer(offers(30));
    EXPECT_EQ(countOf(Img::EarnIcon), 1u);
    // Counted before the picture arrives, so that its arrival shows as exactly one default icon
    // fewer.
    const std::size_t defaultIcons = countOf(Img::OfferIcon);
    server.expect("http://pics.test/1.png")
        .reply(engine::readFile(engine::resourcePath(Res::getImg(Img::Logo))).value());
    EXPECT_EQ(countOf(Img::OfferIcon), defaultIcons - 1);

    phone.drag({360, 150}, {360, 1050});
    EXPECT_FALSE(phone.shows("App 1"));
    EXPECT_EQ(countOf(Img::EarnIcon), 0u);
    // The badge marks a row, so equal counts mean that no row now in view has inherited the
    // picture of App 1.
    EXPECT_EQ(countOf(Img::OfferIcon), countOf(Img::EarnBadge));
}

}  // namespace
}  // namespace test
