/*
 * Reads models from small JSON replies and checks their rules for team names, leagues and number
 * types. A model that misses a field or finds the wrong type marks the whole reply as unreadable,
 * so isReadable is asked after the read and its answer depends on what has been read so far.
 */
#include <gmock/gmock.h>

#include "Model/CategoryModel.h"
#include "Model/FreeModel.h"
#include "Model/HistoryModel.h"
#include "Model/MatchFixModel.h"
#include "Model/MatchModel.h"
#include "Model/TopModel.h"

namespace test {
namespace {

template <class Model>
std::string teams(const engine::Shared<Model>& model) {
    return model->team1 + "|" + model->team2;
}

TEST(Models, EachHasItsOwnRuleForANameWithoutTwoTeams) {
    const std::array<std::string, 4> cases[] = {
        // The name; a match or a bet; the hot match; a fixture.
        {"A vs B", "A|B", "A|B", "A|B"},
        {"A vs B vs C", "A|B", "A|B", "A|B"},
        {"A vs ", "A|", "A|", "A|"},
        {"Final", "|", "Final|", "...|..."},
    };
    for (const auto& [name, match, hot, fixture] : cases) {
        // One entry carries the same name under the three keys, so all four readers can be run on
        // it.
        const std::string value = "\":\"" + name + "\"";
        const Reply entry(
            ("{\"name" + value + ",\"team" + value + ",\"namehot" + value + "}").c_str());
        EXPECT_EQ(teams(MatchModel::read(entry)), match);
        EXPECT_EQ(teams(HistoryModel::read(entry)), match);
        EXPECT_EQ(teams(MatchModel::readHot(entry)), hot);
        EXPECT_EQ(teams(MatchFixModel::read(entry)), fixture);
    }
    EXPECT_EQ(MatchFixModel::read(Reply(R"({"score":"2 : 10"})"))->score2, "10");
    // The separator is " : " with its spaces, so "2:1" is not split and the score keeps its dots.
    EXPECT_EQ(MatchFixModel::read(Reply(R"({"score":"2:1"})"))->score1, "...");
}

TEST(Models, OnlyACategoryThatIsNoLeagueItselfNeedsLeaguesAndEachOfThemWhole) {
    const Reply reply(R"({
        "good":[{"id":1,"name":"Cup","img":"","isleague":1,"leagues":"ignored"},
                {"id":2,"name":"Asia","img":"","isleague":2,"leagues":[
                    {"id":5,"name":"V1","img":"v1"},{"id":6,"name":"V2","img":"v2"}]}],
        "bad":[{"id":3,"name":"Europe","img":"","isleague":0,"leagues":[{"id":7,"name":"E"}]}]})");
    const auto categories = reply.models<CategoryModel>("good");
    ASSERT_TRUE(reply.isReadable());
    EXPECT_TRUE(categories.at(0)->isLeague);
    EXPECT_TRUE(categories.at(0)->leagues.empty());
    EXPECT_EQ(categories.at(1)->leagues.at(1)->name, "V2");

    // League 7 has no img, and that one gap spoils the whole reply. In "good" the text under
    // "leagues" does no harm, because a category with isleague 1 does not read it.
    reply.models<CategoryModel>("bad");
    EXPECT_FALSE(reply.isReadable());
}

TEST(Models, AnOffersCoinsAreAnIntegerWhileAPlayersMayBeAnyNumber) {
    const Reply entry(R"({"money":1500.5,"username":"a","countwin":2,
                          "id":"x","name":"b","linkdown":"","linkpic":""})");
    EXPECT_EQ(TopModel::read(entry)->money, 1500.5);
    EXPECT_TRUE(entry.isReadable());
    // Must come after TopModel: 1500.5 is no integer, and once this read has failed the entry
    // stays unreadable.
    FreeModel::read(entry);
    EXPECT_FALSE(entry.isReadable());
}

}  // namespace
}  // namespace test
