/*
 * Drives the main screen through a simulated phone and a scripted server to pin down how the
 * category list shares its height with the fixtures row, the hot match and the reward panel. A
 * test sets the application's switches, then openMain() opens the screen and answers its
 * getleagues request with JSON built from an Offer. Later steps tap, drag or refresh, and compare
 * what is visible, which requests are pending and which Java calls were made.
 */
#include "Lists.h"
#include "Screen/BettingScreen.h"
#include "Screen/FixturesScreen.h"
#include "Screen/LeagueScreen.h"
#include "Screen/MainScreen.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kHotHeader = "Hot match is going to comming";
const std::string kRefusal = R"({"status":-1,"message":"Closed"})";

struct Offer {
    int categories = 7;
    std::string fixtures = "Euro";
    bool isHot = true;
};

struct TournamentTab : ListTest {
    TournamentTab() {
        application().moneyDaily = 500;
        application().moneyAds = 70;
    }

    // Category 1 is a league itself.
    static std::string leagues(const Offer& offer) {
        // The # stands for the row number, so row 1 becomes id 31 with isleague 1, while row 2
        // gets isleague 2 and opens a list of leagues instead.
        const std::string category =
            R"({"id":3#,"name":"Land #","img":"","isleague":#,"leagues":[]})";
        // Begins with the value of ishot and carries on with its sibling fields, so leagues() can
        // put either this or a bare 0 after the key and close the object itself.
        const std::string hotMatch = R"(1,"hotid":1205,"namehot":"Spain vs Italy","imghot1":"",
            "imghot2":"","rateasiahot":"0|1|1","rateeurohot":"2|3|4","ratescorehot":"2.5|1|1",
            "timehot":"20:30","info1hot":"","info2hot":"","infomatchhot":"")";
        return R"({"status":1,"categories":)" + numbered(category, offer.categories) +
               R"(,"titlefixtures":")" + offer.fixtures + R"(","imgfixtures":"","ishot":)" +
               (offer.isHot ? hotMatch : "0") + "}";
    }

    void answer(const Offer& offer) {
        server.expect("getleagues?language=0").reply(leagues(offer));
    }

    void openMain(const Offer& offer = {}) {
        phone.open(MainScreen::create());
        phone.settle();
        answer(offer);
    }

    void tap(const std::string& text) {
        phone.tap(text);
        phone.advance(1);
    }

    int categoriesInView() const {
        // The fixtures row draws the same arrow as a category, so it is taken off the count when
        // it is on view.
        return static_cast<int>(placeholders(Img::Arrow)) - phone.shows("Euro");
    }
};

TEST_F(TournamentTab, TheListMakesRoomForTheSectionsUnderIt) {
    // Sections under the list push categories out: nine of them show seven rows alone, five above
    // the fixtures, three above the hot match and two above both. With a single category the hot
    // match moves up from 196.5 to 304.5, since a short list gives its spare room back.
    const struct {
        Offer offer;
        int isShowFull;
        int rowsInView;
        const char* lastRow;
        float lastRowY;
    } cases[] = {
        {{9, "", false}, 0, 7, "Land 7", 201},     {{9, "Euro", false}, 0, 5, "Euro", 234.5},
        {{9, "", true}, 1, 3, "20:30", 269.5},     {{9, "Euro", true}, 1, 2, "20:30", 196.5},
        {{1, "Euro", true}, 1, 1, "20:30", 304.5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rowsInView);
        application().isShowFull = row.isShowFull;
        openMain(row.offer);
        EXPECT_EQ(categoriesInView(), row.rowsInView);
        EXPECT_EQ(placeOf(row.lastRow).y, row.lastRowY);
    }
}

TEST_F(TournamentTab, RowsOpenTheirScreensAndTheWayBackNeedsNoRequest) {
    openMain();
    tap("Land 2");
    EXPECT_TRUE(phone.screen<LeagueScreen>());
    goBack();

    // A category that is a league itself skips LeagueScreen and asks for its matches at once, with
    // the category id 31 as the league id.
    tap("Land 1");
    server.expect("getmatchs?leagueid=31&language=0").reply(listReply("matchs", "[]"));
    EXPECT_TRUE(phone.shows("Land 1"));
    goBack();

    const Point fixtures = placeOf("Euro");
    // Twenty units of movement make this a drag, so the row must stay closed; the tap after it
    // opens it.
    phone.drag(fixtures, fixtures + Point{0, 20});
    EXPECT_TRUE(phone.screen<MainScreen>());
    tap("Euro");
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(false)");
    server.expect("getcatefix").reply(listReply("categories", "[]"));
    EXPECT_TRUE(phone.screen<FixturesScreen>() && phone.shows("Euro"));
    goBack();
    EXPECT_THAT(server.pending(), IsEmpty());

    tap("Italy");
    EXPECT_TRUE(phone.screen<BettingScreen>());
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(false)");
    EXPECT_EQ(server.expect("getmoneybet").parameter("matchid"), "1205");
}

TEST_F(TournamentTab, ARefreshKeepsTheHotMatchAndDropsFixturesThatHaveGone) {
    openMain();
    pullDown(880);
    // This reply has ishot 0 and no fixtures title. The fixtures go, but the hot match stays and
    // still takes its room, so three of the four categories fit.
    answer({4, "", false});
    EXPECT_TRUE(phone.shows("Spain"));
    EXPECT_FALSE(phone.shows("Fixtures"));
    EXPECT_EQ(categoriesInView(), 3);
}

TEST_F(TournamentTab, OnlyARefusalEmptiesTheListAndItTakesTheHotMatchAlong) {
    openMain();
    expectFailuresAreToasted(
        "getleagues",
        [this] {
            // Checked before the pull, so it proves that the failure before it left both the list
            // and the hot match in place.
            EXPECT_TRUE(phone.shows("Land 1") && phone.shows("Spain"));
            pullDown(880);
        },
        3, 3);
    EXPECT_EQ(categoriesInView(), 0);
    EXPECT_EQ(placeOf("Euro").y, 774.5);
    EXPECT_FALSE(phone.shows(kHotHeader));
    // The hot match stood at this height while both sections were shown. A button left behind
    // unseen would open the match here.
    phone.tap(Point{360, 196});
    EXPECT_TRUE(phone.screen<MainScreen>());
}

TEST_F(TournamentTab, AHotMatchUnderAnEmptyListGoesWithARefusalToo) {
    application().isShowFull = 0;
    openMain({0, "", true});
    EXPECT_FALSE(phone.shows(kHotHeader)) << "A first reply without rows lays nothing out";

    openMain();
    pullDown(880);
    // Once a layout exists, an empty but successful reply keeps the hot match. Coming back to the
    // tab then sends getleagues again without a pull, and the refusal takes the match away.
    answer({0, "", true});
    EXPECT_TRUE(phone.shows(kHotHeader));
    tap("Profile");
    tap("Tournament");
    server.expect("getleagues").reply(kRefusal);
    EXPECT_FALSE(phone.shows(kHotHeader));
}

TEST_F(TournamentTab, TheDailyRewardIsCreditedOnceAndGivesWayToTheAdvertisement) {
    application().isShowDaily = 1;
    openMain();
    EXPECT_TRUE(phone.shows("+500"));
    // A failure leaves the button usable and the balance at 1000. The status 1 reply further down
    // adds moneyDaily once: 1000 + 500 = 1500.
    expectFailuresAreToasted(
        "rewarddaily", [this] { tap("Get daily rewards"); }, 3, 3);
    EXPECT_EQ(account().money, 1000);

    java.takeCalls();
    tap("Get daily rewards");
    EXPECT_THAT(java.takeCalls(), ElementsAre("showAd()"));
    // The percent sign checks that the server's message is shown as it stands and not used as a
    // format.
    server.expect("rewarddaily?id=7&language=0").reply(R"({"status":1,"message":"100% yours"})");
    phone.settle();
    EXPECT_EQ(account().money, 1500);
    EXPECT_TRUE(phone.shows("100% yours"));
    tap("Close");

    EXPECT_TRUE(phone.shows("+70"));
    tap("Watch Advertisement");
    EXPECT_THAT(java.calls, ElementsAre("showAdvVideo(0)"));
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(TournamentTab, WithoutAdvertisementsTheClaimedRewardLeavesItsRoomToTheList) {
    application().isShowFull = 0;
    application().isShowDaily = 1;
    openMain();
    tap("Get daily rewards");
    server.expect("rewarddaily").reply(R"({"status":1,"message":"Yours"})");
    EXPECT_FALSE(phone.shows("Earn Coins"));
    // The same sections leave two rows when isShowFull is 1. Here no reward panel remains, so a
    // third row fits.
    EXPECT_EQ(categoriesInView(), 3);
}

}  // namespace
}  // namespace test
