/*
 * Scrolls through lists that arrive in pages: top players, ranking and betting history. A test
 * answers a page, drags the list and looks at which request is then waiting. Row positions and
 * placeholder counts tell whether new rows were added below and whether a reused row still shows
 * something of its former entry.
 */
#include "Lists.h"
#include "Screen/HistoryScreen.h"
#include "Screen/RankScreen.h"
#include "Screen/TopScreen.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct PagedList : ListTest {
    // With # as 39, #000 gives a money value of 39000, which the list shows as 39.000.
    static std::string players(int count, int first = 1) {
        return listReply("lists", numbered(R"({"username":"Player #","money":#000,"countwin":0})",
                                           count, first));
    }

    static std::string bet(const std::string& teams, int status, const std::string& logo = "") {
        return R"({"team":")" + teams + R"(","img1":")" + logo +
               R"(","img2":"","timematch":"20:30","timebet":"08:15","rate":"1.9/500","status":)" +
               std::to_string(status) + "}";
    }
};

TEST_F(PagedList, ADragPastTheEndAddsTheNextPageBelowTheRowsInView) {
    phone.open(TopScreen::create());
    EXPECT_TRUE(phone.showsSpinner());
    server.expect("gettop?pageindex=0&language=0").reply(players(20));
    EXPECT_EQ(placeOf("1"), (Point{50, 836}));

    dragUp();
    // One drag does not get past the twenty rows; the next ones do and ask for page 1.
    EXPECT_THAT(server.pending(), IsEmpty());
    dragUp(2);
    EXPECT_THAT(server.pending(), ElementsAre("gettop?pageindex=1&language=0"));
    EXPECT_FALSE(phone.showsSpinner());
    // Players 21 to 39 are 19 rows, one fewer than on the first page, which marks the end: further
    // drags ask for nothing.
    server.expect("gettop").reply(players(19, 21));
    EXPECT_EQ(placeOf("20"), (Point{50, 60}));

    dragUp(4);
    EXPECT_EQ(placeOf("39"), (Point{50, 60}));
    EXPECT_EQ(placeOf("39.000"), (Point{640, 60}));
    EXPECT_THAT(server.pending(), IsEmpty()) << "A short page is the last";
}

TEST_F(PagedList, APageThatFailsIsAskedForAgainAndNothingOfItIsKept) {
    phone.open(TopScreen::create());
    server.expect("gettop").reply(players(20));
    dragUp();
    expectFailuresAreToasted(
        "gettop?pageindex=1&language=0", [this] { dragUp(); }, 2, 2);

    dragUp();
    // The first entry is readable and the second is not. The page is dropped whole, so 20 remains
    // the last row.
    server.expect("gettop?pageindex=1&language=0")
        .reply(listReply("lists", R"([{"username":"a","money":1,"countwin":1},{}])"));
    EXPECT_EQ(phone.takeToast(), (SeenToast{kErrorText, 2}));
    dragUp();
    EXPECT_EQ(placeOf("20"), (Point{50, 60}));

    goBack();
    // The last drag's request is still waiting when the screen closes; its failure must pass in
    // silence.
    server.expect("gettop?pageindex=1&language=0").fail();
    EXPECT_EQ(phone.takeToast(), SeenToast{}) << "The screen is closed";
}

TEST_F(PagedList, RankingRoundsMoneyDownAndShowsAvatars) {
    phone.open(RankScreen::create());
    // 1e30 is beyond 64 bits and stops at the largest signed number, and 1234567.9 loses its
    // fraction. The name %s%n must appear as it is and not be used as a format.
    server.expect("getrank?pageindex=0&language=0").reply(listReply("lists", R"([
        {"fbid":"","username":"%s%n","money":1e30},
        {"fbid":"55","username":"Lan","money":1234567.9}])"));
    EXPECT_THAT(phone.texts(), IsSupersetOf({"%s%n", "9.223.372.036.854.775.807", "1.234.567"}));
    EXPECT_EQ(placeholders(Img::DefaultAvatar), 2);

    servePicture(StringUtil::getAvatarFacebook("55"));
    EXPECT_EQ(placeholders(Img::DefaultAvatar), 1);
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(PagedList, HistoryShowsHowEachBetEnded) {
    phone.open(HistoryScreen::create());
    // substr(1) drops the opening bracket of the numbered array, so its eight bets continue the
    // array begun by hand. Their status 7 has no outcome text, so an outcome seen after scrolling
    // must be left over in a reused row.
    server.expect("gethistorybet?userid=7&pageindex=0&language=0")
        .reply(listReply("lists", "[" + bet("A vs B vs C", 1) + "," + bet("D - E", 3) + "," +
                                      bet("F vs G", 0) + "," + bet("H vs I", 2) + "," +
                                      numbered(bet("J# vs K#", 7), 8).substr(1)));
    EXPECT_THAT(phone.texts(), IsSupersetOf({"A", "B", "Waitting", "Draw", "08:15", "1.9/500"}));
    EXPECT_FALSE(phone.shows("C") || phone.shows("D - E"));
    EXPECT_EQ(phone.label("Win")->colour(), (Colour{254, 150, 16}));
    EXPECT_EQ(phone.label("Lost")->colour(), (Colour{144, 144, 144}));

    dragUp(3);
    EXPECT_TRUE(phone.shows("K8"));
    for (const char* outcome : {"Win", "Lost", "Waitting", "Draw"})
        EXPECT_FALSE(phone.shows(outcome)) << "A reused row kept " << outcome;
}

TEST_F(PagedList, ALateLogoDoesNotLandInARowThatShowsAnotherBet) {
    phone.open(HistoryScreen::create());
    const std::string logo = "http://logos.test/a.png";
    server.expect("gethistorybet")
        .reply(listReply("lists", "[" + bet("A vs B", 0, logo) + "," +
                                      numbered(bet("C# vs D#", 0), 10'000).substr(1)));
    dragUp();
    const std::size_t before = placeholders(Img::DefaultTeam);
    servePicture(logo);
    EXPECT_EQ(placeholders(Img::DefaultTeam), before);

    pullDown(900);
    pullDown(900);
    EXPECT_TRUE(phone.shows("A"));
    // Four rows hold 8 team pictures; one is the logo, shown once its own row is back in view, so
    // 7 placeholders remain.
    EXPECT_EQ(placeholders(Img::DefaultTeam), 7) << "Four rows are in view";
}

}  // namespace
}  // namespace test
