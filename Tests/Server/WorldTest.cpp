/*
 * Walks through the world that a new server offers and checks that its replies agree with each
 * other. One test gathers each address it meets in addresses_ and then fetches them all; the
 * others compare lists with totals, orders and pages taken from separate requests. Many checks
 * first make sure that a list is long enough, since an empty one would pass the rest unnoticed.
 */
#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>

#include "ServerTest.h"

using testing::Contains;
using testing::Each;
using testing::Gt;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

class World : public ServerTest {
protected:
    void note(const Answer& answer, std::initializer_list<const char*> keys) {
        // The set drops repeats, so a picture that many matches share is fetched just once at the
        // end.
        for (const char* key : keys) addresses_.insert(answer.text(key));
    }

    void visitLeague(const Answer& league) {
        note(league, {"img"});
        for (const Answer& match : game("getmatchs?leagueid=" + idOf(league)).list("matchs")) {
            note(match, {"img1", "img2", "info1", "info2", "infomatch"});
            EXPECT_THAT(match.text("name"), HasSubstr(" vs "));
            EXPECT_THAT(match.text("timestart"), MatchesRegex("..:..\n../.."));
            // Three figures with bars between them, such as 1.5|3.2|2.8. The pattern has to fit
            // the whole text, so a missing or a fourth figure fails.
            EXPECT_THAT(match.text("rateeuro"), MatchesRegex(R"([0-9.]+(\|[0-9.]+){2})"));
            EXPECT_THAT(match.text("rateasia"), MatchesRegex(R"([0-9.]+:[0-9.]+(\|[0-9.]+){2})"));
            EXPECT_THAT(match.text("ratescore"), MatchesRegex(R"([0-9.]+(\|[0-9.]+){2})"));
        }
    }

    std::set<std::string> addresses_;
};

}  // namespace

TEST_F(World, ServesEverythingThatItsRepliesAndPagesPointTo) {
    const Answer home = game("getleagues?", 1);
    note(home, {"imgfixtures", "imghot1", "imghot2", "info1hot", "info2hot", "infomatchhot"});
    for (const Answer& category : home.list("categories")) {
        note(category, {"img"});
        // A category can be a league itself, and then its own id is the one that getmatchs takes.
        if (category.integer("isleague") == 1) visitLeague(category);
        for (const Answer& league : category.list("leagues")) visitLeague(league);
    }
    for (const Answer& offer : game("getfreecoin?platform=ANDROID").list("list")) {
        note(offer, {"linkdown", "linkpic"});
    }
    note(Answer(fetch("/MiniGame/service/getadfull?platform=ANDROID&gameId=1&lang=en&orient=0")),
         {"linkmarket", "linkimage"});

    const std::string page = fetch(home.text("info1hot"));
    // The ampersand in this name must arrive escaped, as the page is HTML.
    EXPECT_THAT(page, HasSubstr("chân nhanh &amp; tiếng trống"));
    // The first group holds what stands between the quotes, and that alone goes into the set.
    const std::regex link("(?:href|src)=\"([^\"]+)");
    for (std::sregex_iterator i(page.begin(), page.end(), link), end; i != end; ++i) {
        addresses_.insert((*i)[1]);
    }

    // Shows that the scan of the page found its links; without it, a pattern that matched nothing
    // would go unseen.
    EXPECT_THAT(addresses_, Contains(testing::EndsWith(".css")));
    for (const std::string& address : addresses_) {
        // Checked before the fetch, which would send a foreign address to this server as if it
        // were a path.
        ASSERT_THAT(address, StartsWith("http://" + host_));
        // Holds in both directions: a .png must start with the PNG signature, and nothing else
        // may. The fetch itself fails the test when the reply is not a 200.
        EXPECT_EQ(fetch(address).starts_with("\x89PNG"), address.ends_with(".png")) << address;
    }
    EXPECT_EQ(httpStatus("/pictures/../seed.sql"), 404);
    EXPECT_EQ(httpStatus("/en/teams/999"), 404);
}

TEST_F(World, HasFixturesInEveryRoundAndNoticesInBothLanguages) {
    const auto rounds = game("getcatefix?").list("categories");
    ASSERT_FALSE(rounds.empty());
    // Rounds of type 0 must all come before the others: 0, 0, 1 passes and 0, 1, 0 does not.
    EXPECT_TRUE(std::ranges::is_partitioned(
        rounds, [](const Answer& round) { return round.integer("type") == 0; }));
    for (const Answer& round : rounds) {
        const auto fixtures = game("getdetailfix?idcate=" + idOf(round)).list("matchs");
        EXPECT_FALSE(fixtures.empty()) << round.text("name");
        for (const Answer& fixture : fixtures) {
            EXPECT_THAT(fixture.text("name"), HasSubstr(" vs "));
            EXPECT_THAT(fixture.text("score"), HasSubstr(" : "));
        }
    }
    EXPECT_NE(game("getnotify?platform=ANDROID", 0).list("notifys").at(0).text("message"),
              game("getnotify?platform=ANDROID", 1).list("notifys").at(0).text("message"));
}

TEST_F(World, HistoryStatisticsAndStandingsAgreeOverSeveralPages) {
    const std::string id = idOf(practice());
    const auto history = allPages("gethistorybet?userid=" + id + "&");
    std::array<int64_t, 4> byStatus{};
    // A status outside 0 to 3 makes at() throw, which fails the test instead of counting in the
    // wrong place.
    for (const Answer& row : history) ++byStatus.at(row.status());
    EXPECT_GT(history.size(), 20);
    // With each status present, the totals below are never compared as zero with zero.
    EXPECT_THAT(byStatus, Each(Gt(0)));

    const Answer counts = game("getstatistics?userid=" + id);
    EXPECT_EQ(counts.integer("win"), byStatus[1]);
    EXPECT_EQ(counts.integer("draw"), byStatus[2]);
    EXPECT_EQ(counts.integer("lost"), byStatus[3]);

    for (const auto& [request, key] : {std::pair{"gettop?", "countwin"}, {"getrank?", "money"}}) {
        std::map<std::string, int64_t> byName;
        std::vector<int64_t> figures;
        for (const Answer& row : allPages(request)) {
            // Keeps each figure twice: by name to find repeated players, and in the order received
            // to check the sorting.
            byName[row.text("username")] = figures.emplace_back(row.integer(key));
        }
        EXPECT_GT(figures.size(), 40) << request;
        // A player listed on two pages would leave fewer names than figures. This must come before
        // the lookup of "practice" below, which adds an entry when the name is absent.
        EXPECT_EQ(byName.size(), figures.size()) << request;
        // Highest first; equal neighbours are allowed.
        EXPECT_TRUE(std::ranges::is_sorted(figures, std::greater())) << request;
        EXPECT_EQ(byName["practice"],
                  key == std::string("money") ? practice().integer("money") : byStatus[1]);
    }

    std::set<std::string> comments;
    for (const char* offset : {"0", "10", "20"}) {
        for (const Answer& comment :
             game("getcomments?sizeitem=10&matchid=" + hotMatch() + "&offset=" + offset)
                 .list("comments")) {
            // A comment that comes back at a second offset fails here, so the three pages may not
            // overlap. The contents themselves must differ for this to work.
            EXPECT_TRUE(comments.insert(comment.text("content")).second);
        }
    }
    EXPECT_GT(comments.size(), 20);
}

TEST_F(World, AcceptsTheGamesBackgroundRequests) {
    const std::string service = "/dadadadu/service/";
    // Fetched by full path, because game() would add a language parameter to the request.
    EXPECT_EQ(Answer(fetch(service + "updategcm?deviceid=0a&gcmid=a:b&platform=ANDROID")).status(),
              1);
    EXPECT_EQ(Answer(fetch(service + "updatefixdata?platform=ANDROID")).integer("saleoff"),
              practice().integer("saleoff"));
    EXPECT_EQ(payment("checkenablepayment?platform=ANDROID&lang=vi&gameid=99&version=3").status(),
              1);
}
