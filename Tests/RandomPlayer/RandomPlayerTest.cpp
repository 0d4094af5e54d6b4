// For a long run, or to repeat a failure with its story:
//
//     KICKORA_SEED=5 KICKORA_EVENTS=1000000 KICKORA_TRACE=1 random_player --gtest_filter='*Breaks*'

#include "RandomPlayer/RandomPlayer.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace test {
namespace {

using Names = std::set<std::string>;

// Events played before the first look at what is still missing. KICKORA_EVENTS replaces this
// number, but the search for missed places still follows a shorter or longer run.
constexpr long kShortRun = 8000;
// A short run goes on until it has been everywhere, so that no change of layout needs a new seed.
constexpr long kLongestSearch = 100'000;
// Missed places are looked up between batches of this size, not after single events.
constexpr long kSearchStep = 500;

// clang-format off
const Names kPlaces{
    "SplashScreen", "LoginScreen", "RegistryScreen", "MainScreen", "CategoryLayer", "ProfileLayer",
    "NewsLayer", "NotificationScreen", "LeagueScreen", "MatchScreen", "BettingScreen",
    "CommentScreen", "InfomationScreen", "AboutScreen", "FixturesScreen", "FixturesDetailScreen",
    "HistoryScreen", "TopScreen", "RankScreen", "StatisticsScreen", "ChargeScreen", "Progress",
    "Dialog1Action", "Dialog2Action", "DialogBet", "DialogPassword", "DialogPhone", "DialogTigia",
    "quit"};
// clang-format on

long fromEnvironment(const char* name, long fallback) {
    // getenv gives null for an unset variable, which leads to the fallback. A variable that is set
    // but holds no number gives 0 through strtol, not the fallback.
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

// Takes the endpoints from the model server, so one added there becomes a goal by itself. The
// names in kPlaces have to match what World::place() returns, apart from "quit", which catchUp()
// notes when the game ends.
Names goals() {
    Names names = ModelServer::endpoints();
    names.insert(kPlaces.begin(), kPlaces.end());
    return names;
}

// Erasing a name that is not among the goals does nothing, so a place reached beyond them neither
// helps nor hurts.
Names missedBy(const RandomPlayer& player) {
    Names names = goals();
    for (const std::string& name : player.world().reached()) names.erase(name);
    return names;
}

// Goes through the goals rather than through what was reached, so a place that is not listed as a
// goal is left out of the output.
void report(const RandomPlayer& player) {
    const ModelActivity& java = player.world().java();
    std::cout << player.eventCount() << " events, " << player.restCount() << " checks at rest, "
              << player.world().creditedCount() << " purchases credited, " << java.storeCalls()
              << " store calls of which " << java.thrownStoreCalls() << " threw, "
              << java.overlappingStoreResults() << " store results while another buyer's was owed, "
              << java.storeResultsOfARunBefore() << " of a run before, "
              << player.world().storeRecordsAtAnEarlierSale()
              << " store records at a sale that had since changed, "
              << player.world().storeRecordsAsShown()
              << " store records checked against the amount shown\nReached:";
    for (const std::string& name : goals()) {
        if (player.world().reached().contains(name)) std::cout << ' ' << name;
    }
    std::cout << std::endl;
}

TEST(RandomPlayer, GetsEverywhereAndBreaksNothing) {
    const long seed = fromEnvironment("KICKORA_SEED", 1);
    std::cout << "Seed " << seed << std::endl;
    RandomPlayer player(seed, fromEnvironment("KICKORA_TRACE", 0) != 0);

    player.play(fromEnvironment("KICKORA_EVENTS", kShortRun));
    // A failure ends the search at once, since play() would stop early again and the loop would
    // make no headway.
    while (!HasFailure() && !missedBy(player).empty() && player.eventCount() < kLongestSearch) {
        player.play(kSearchStep);
    }
    player.finish();

    report(player);
    // After a failure the run was cut short, so places missed would be a mere consequence and
    // would hide the real cause.
    if (!HasFailure()) {
        EXPECT_THAT(missedBy(player), testing::IsEmpty());
    }
}

// Two fresh players with one seed must tell the same story. Anything that slips in from outside
// the dice, such as an address or the real time in a told line, makes the digests differ, and a
// failure could then no longer be repeated by its seed.
TEST(RandomPlayer, RepeatsTheRunOfASeed) {
    const auto digestOf = [](int seed) {
        RandomPlayer player(seed, false);
        player.play(1000);
        return player.world().digest();
    };
    EXPECT_EQ(digestOf(2), digestOf(2));
}

}  // namespace
}  // namespace test
