/*
 * Covers the lists of matches and leagues: what a row shows, where a tap leads and when the server
 * is asked again. A match test opens the screen, answers the getmatchs request and then taps or
 * pulls. The replies are put together from match(), so the names, state or logo of one row can be
 * varied alone.
 */
#include "Screen/MatchScreen.h"

#include "Lists.h"
#include "Screen/BettingScreen.h"
#include "Screen/ChargeScreen.h"
#include "Screen/LeagueScreen.h"
#include "Support/Pictures.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kNothingOn = "There are no leagues are taking place.";
constexpr Point kBuyIcon{658, 1138};

struct MatchList : ListTest {
    // The arguments go into the JSON unescaped, so they may hold no quotes or backslashes. The id
    // also makes the text Day 1, by which tests find a row.
    static std::string match(int id, const std::string& name, int isActive,
                             const std::string& logo = "") {
        return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","isactive":)" +
               std::to_string(isActive) + R"(,"timestart":"Day )" + std::to_string(id) +
               R"(","img1":")" + logo + R"(","img2":"","rateasia":"0|1|1","rateeuro":"2|3|4",
               "ratescore":"2.5|1|1","info1":"","info2":"","infomatch":""})";
    }

    void openLeague() {
        phone.open(MatchScreen::create(3, "Cup %s"));
        server.expect("getmatchs?leagueid=3&language=0")
            .reply(listReply("matchs", "[" + match(1, "Spain vs Italy", 1) + "," +
                                           match(2, "Wales - Peru", 2) + "]"));
    }
};

TEST_F(MatchList, AnOpenMatchLeadsToItsOddsOnceEvenWhenTappedTwice) {
    openLeague();
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(true)");
    EXPECT_EQ(placeOf("Day 1"), (Point{360, 921}));
    EXPECT_EQ(phone.label("Day 1")->colour(), colour::kGreen);

    phone.tap("Spain");
    // The second tap falls while the first is still opening the odds. Were both to count, one
    // press of back would show another betting screen.
    phone.tap("Spain");
    EXPECT_TRUE(phone.screen<MatchScreen>());
    phone.settle();
    EXPECT_TRUE(phone.screen<BettingScreen>());
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(false)");
    const Request stakes = server.expect("getmoneybet");
    EXPECT_EQ(stakes.parameter("matchid"), "1");
    stakes.fail();
    server.expect("getcomments").fail();
    phone.settle();
    phone.pressBack();
    phone.settle();
    EXPECT_TRUE(phone.screen<MatchScreen>()) << "Two betting screens";
}

TEST_F(MatchList, AFinishedMatchSaysSo) {
    openLeague();
    // The second match shows its day but no teams: its name has a hyphen where the first has vs.
    EXPECT_THAT(phone.texts(),
                testing::UnorderedElementsAre("Cup %s", "Day 1", "Spain", "Italy", "Day 2"));
    EXPECT_EQ(phone.label("Day 2")->colour(), colour::kAmber);
    phone.tap("Day 2");
    phone.settle();
    EXPECT_TRUE(phone.shows("\nThis match is finished.\n\n"));
    EXPECT_TRUE(phone.screen<MatchScreen>());
}

TEST_F(MatchList, APullReplacesTheRowsAndOnlyARefusalEmptiesThem) {
    openLeague();
    pullDown(900);
    server.expect("getmatchs").reply(listReply("matchs", "[" + match(5, "A vs B", 1) + "]"));
    EXPECT_EQ(placeOf("Day 5"), (Point{360, 921}));
    EXPECT_FALSE(phone.shows("Day 2"));

    expectFailuresAreToasted(
        "getmatchs",
        [this] {
            // The old row has to be there still at each pull, so whatever failed before it must
            // have kept the list.
            EXPECT_TRUE(phone.shows("Day 5"));
            pullDown(900);
        },
        3, 3);
    EXPECT_THAT(phone.texts(), ElementsAre("Cup %s", kNothingOn));
}

TEST_F(MatchList, ALogoThatIsBrokenOrWasForTheRowsFormerMatchLeavesThePlaceholder) {
    openLeague();
    const auto refreshWithLogo = [this](const std::string& logo) {
        pullDown(900);
        server.expect("getmatchs")
            .reply(listReply("matchs", "[" + match(5, "A vs B", 1, logo) + "]"));
    };
    // The row has two pictures and img2 is empty, so 2 placeholders mean that no logo was shown
    // and 1 that the first was. The good picture for former.png arrives when the row has moved on
    // to broken.png and must not be put there.
    refreshWithLogo("former.png");
    const Request former = server.expect("former.png");
    refreshWithLogo("broken.png");
    former.reply(pngOfSize(70, 70));
    EXPECT_EQ(placeholders(Img::DefaultTeam), 2);
    server.expect("broken.png").reply("<html>Not found</html>");
    EXPECT_EQ(placeholders(Img::DefaultTeam), 2);

    // A failed download may not be remembered: the same address is asked for again and now gives a
    // picture.
    refreshWithLogo("broken.png");
    server.expect("broken.png").reply(pngOfSize(70, 70));
    EXPECT_EQ(placeholders(Img::DefaultTeam), 1);
}

TEST_F(MatchList, TheCoinIconOpensTheChargeScreenAndOnlyAnUnansweredListAsksAgain) {
    phone.open(MatchScreen::create(3, "Cup"));
    server.expect("getmatchs").fail();
    const auto visitChargeScreen = [this] {
        phone.tap(kBuyIcon);
        phone.settle();
        EXPECT_TRUE(phone.screen<ChargeScreen>());
        goBack();
    };
    visitChargeScreen();
    // An empty list is an answer, so the second return from the charge screen sends nothing. After
    // the failure, the first return had to ask again.
    server.expect("getmatchs").reply(listReply("matchs", "[]"));
    visitChargeScreen();
    EXPECT_TRUE(phone.shows(kNothingOn));
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(MatchList, TheTitleBarIgnoresAHiddenCoinIconAndAFingerThatSlips) {
    application().isShowFull = 0;
    openLeague();
    EXPECT_EQ(placeholders(Img::BuyIcon), 0);
    phone.tap(kBuyIcon);
    // A finger may slip by 20 and still press the back area: 60.5 - 40 = 20.5 is too far, while 60
    // - 40 = 20 counts.
    phone.drag({40, 1138}, {60.5, 1138});
    EXPECT_TRUE(phone.screen<MatchScreen>());
    phone.drag({40, 1138}, {60, 1138});
    EXPECT_FALSE(phone.screen<MatchScreen>());
}

using LeagueList = ListTest;

TEST_F(LeagueList, ALeagueOpensItsMatchesAndAPullAsksForNothing) {
    // Only # is replaced, so 4# gives the ids 41 to 44 and Division 2 asks for league 42.
    const std::string json = R"({"id":1,"name":"England","img":"","isleague":0,"leagues":)" +
                             numbered(R"({"id":4#,"name":"Division #","img":""})", 4) + "}";
    phone.open(LeagueScreen::create(CategoryModel::read(Reply(json.c_str()))));
    pullDown(880);
    EXPECT_EQ(placeOf("Division 1").y, 848);
    EXPECT_FALSE(phone.shows(kNothingOn));

    phone.tap("Division 2");
    phone.settle();
    EXPECT_THAT(server.pending(), ElementsAre("getmatchs?leagueid=42&language=0"));
    EXPECT_THAT(phone.texts(), ElementsAre("Division 2"));
}

TEST_F(LeagueList, ACategoryWithoutLeaguesSaysSo) {
    phone.open(LeagueScreen::create(CategoryModel::create()));
    EXPECT_EQ(placeOf(kNothingOn), (Point{360, 488}));
}

}  // namespace
}  // namespace test
