/*
 * Builds the table of screens that the benchmarks open: a way to create each one and, where it
 * asks for a list, the endpoint with a long reply made in advance. The row templates carry marks
 * such as $N and $HOME and go through listReply or rows to become JSON. Screens that need a model
 * to start from get one by way of modelOf, which parses a reply of a single row.
 */
#include "Screens.h"

#include "Model/Reply.h"
#include "Replies.h"
#include "Screen/AboutScreen.h"
#include "Screen/BettingScreen.h"
#include "Screen/ChargeScreen.h"
#include "Screen/CommentScreen.h"
#include "Screen/FixturesDetailScreen.h"
#include "Screen/FixturesScreen.h"
#include "Screen/HistoryScreen.h"
#include "Screen/InfomationScreen.h"
#include "Screen/LeagueScreen.h"
#include "Screen/LoginScreen.h"
#include "Screen/MainScreen.h"
#include "Screen/MatchScreen.h"
#include "Screen/NotificationScreen.h"
#include "Screen/RankScreen.h"
#include "Screen/RegistryScreen.h"
#include "Screen/SplashScreen.h"
#include "Screen/StatisticsScreen.h"
#include "Screen/TopScreen.h"

namespace bench {
namespace {

// The titles in the report speak of 200 rows, so they have to change along with this.
constexpr int kRowCount = 200;

constexpr const char* kLeague = R"({"id":$N,"name":"$HOME League","img":"$LOGO1","isleague":1})";
constexpr const char* kRound = R"({"id":$N,"type":0,"name":"$N"})";
constexpr const char* kComment =
    R"({"fbid":"$FACE","name":"player$N","content":"$HOME are in form, but $AWAY defend well."})";
// In a raw string the \n stays a backslash and an n, which is the escape that JSON needs for a
// line break.
constexpr const char* kBet =
    R"({"team":"$HOME vs $AWAY","img1":"$LOGO1","img2":"$LOGO2","timematch":"20:30\n01/02",)"
    R"("timebet":"18:05 01/02","rate":"$HOME to win at 1.80: 300 coins","status":1})";
constexpr const char* kPlayer =
    R"({"fbid":"$FACE","username":"player$N","money":$N000,"countwin":$N})";
constexpr const char* kNotice = R"({"message":"$HOME meet $AWAY tonight. Place your bet!"})";
constexpr const char* kOffer =
    R"({"id":"$N","name":"$HOME Quiz","linkdown":"https://apps.test/$N","linkpic":"$LOGO1",)"
    R"("money":500})";

// The member must be the one in which the screen looks for its list, and it differs by endpoint:
// "categories" for getleagues, "lists" for gettop.
std::string reply(const char* member, const std::string& row) {
    return listReply(member, row, kRowCount);
}

template <class Model>
Shared<Model> modelOf(const std::string& row) {
    // The member's name matters only within this line: the row is written under "rows" and read
    // back from there.
    return Reply(listReply("rows", row, 1).c_str()).models<Model>("rows").at(0);
}

Shared<BaseScreen> bettingScreen() {
    return BettingScreen::create(modelOf<MatchModel>(kMatchRow));
}

// The leagues are part of the category itself: 200 rows are put into its "leagues" member before
// the whole is parsed as one row. The list is thus there from the start, and the table names no
// endpoint for this screen.
Shared<BaseScreen> leagueScreen() {
    return LeagueScreen::create(
        modelOf<CategoryModel>(R"({"id":1,"name":"Leagues","img":"","isleague":0,"leagues":)" +
                               rows(kLeague, kRowCount) + "}"));
}

}  // namespace

const std::vector<ScreenCase>& screenCases() {
    // Being local, the table is built on the first call. The benchmarks are registered from it
    // during static initialization, when a global in this file might not exist yet. Names end up
    // in those of the benchmarks, as in "view/Main". FreeCoin is the main screen again, with the
    // tab to tap as its last value.
    static const std::vector<ScreenCase> cases{
        {"Splash", SplashScreen::create},
        {"Login", LoginScreen::create},
        {"Registry", RegistryScreen::create},
        {"Main", MainScreen::create, "getleagues", reply("categories", kLeague)},
        {"FreeCoin", MainScreen::create, "getfreecoin", reply("list", kOffer), "Free Coin"},
        {"League", leagueScreen},
        {"Match", [] { return MatchScreen::create(1, "Coast League"); }, "getmatchs",
         reply("matchs", kMatchRow)},
        {"Betting", bettingScreen},
        {"Comment", [] { return CommentScreen::create(1); }, "getcomments",
         reply("comments", kComment)},
        {"Infomation", [] { return InfomationScreen::create("Team", "http://game.test/team"); }},
        {"Fixtures", [] { return FixturesScreen::create("Meridian Cup"); }, "getcatefix",
         reply("categories", kRound)},
        {"FixturesDetail", [] { return FixturesDetailScreen::create("Group A", 1); },
         "getdetailfix", reply("matchs", kMatchRow)},
        {"History", HistoryScreen::create, "gethistorybet", reply("lists", kBet)},
        {"Top", TopScreen::create, "gettop", reply("lists", kPlayer)},
        {"Rank", RankScreen::create, "getrank", reply("lists", kPlayer)},
        {"Statistics", StatisticsScreen::create},
        {"Notification", NotificationScreen::create, "getnotify", reply("notifys", kNotice)},
        {"Charge", ChargeScreen::create},
        {"About", AboutScreen::create},
    };
    return cases;
}

}  // namespace bench
