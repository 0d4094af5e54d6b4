/*
 * Checks the tournament plan and the match list behind its buttons. openTournament() answers
 * getcatefix with five groups and four knockout rounds, whose type decides the label and the place
 * of the button. Tapping one opens a detail screen that sends its own request with the category
 * id, and going back reuses the plan already loaded.
 */
#include "Screen/FixturesScreen.h"

#include "Lists.h"
#include "Screen/FixturesDetailScreen.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Fixtures : ListTest {
    void openTournament() {
        phone.open(FixturesScreen::create("Euro"));
        server.expect("getcatefix?language=0").reply(listReply("categories", R"([
            {"id":11,"name":"A","type":0}, {"id":12,"name":"B","type":0},
            {"id":13,"name":"C","type":0}, {"id":14,"name":"D","type":0},
            {"id":15,"name":"%s","type":0}, {"id":21,"name":"1/16","type":1},
            {"id":22,"name":"1/8","type":2}, {"id":23,"name":"Semi","type":3},
            {"id":24,"name":"Final","type":4}])"));
    }

    Point buttonOf(const std::string& text) const {
        const Label* label = phone.label(text);
        // A missing label gives the origin, so the comparison fails with a message instead of
        // following a null pointer.
        return label ? label->parent()->position() : Point{};
    }
};

TEST_F(Fixtures, GroupsStandInThreesAboveTheBracket) {
    openTournament();
    // Groups fill rows of three, 225 apart across and 125 down, so the fourth starts a new row at
    // x 135. Rounds alternate between x 225 and 495, 110 lower each time. A group named %s must
    // appear literally.
    const std::pair<const char*, Point> buttons[] = {
        {"Table A", {135, 953}},  {"Table C", {585, 953}},      {"Table D", {135, 828}},
        {"Table %s", {360, 828}}, {"Round 1/16", {225, 633.5}}, {"Round 1/8", {495, 523.5}},
        {"Semi", {225, 413.5}},   {"Final", {495, 303.5}},
    };
    for (const auto& [text, centre] : buttons) EXPECT_EQ(buttonOf(text), centre) << text;
    const auto trophies = phone.pictures(Res::getImg(Img::Win));
    ASSERT_EQ(trophies.size(), 1);
    EXPECT_EQ(trophies[0]->position(), (Point{360, 303.5}));
}

TEST_F(Fixtures, AButtonOpensItsMatchesAndTheWayBackNeedsNoRequest) {
    openTournament();
    // A movement of 21 units is a drag and must not open the group.
    phone.drag({135, 953}, {156, 953});
    EXPECT_TRUE(phone.screen<FixturesScreen>());

    phone.tap("Table B");
    phone.settle();
    server.expect("getdetailfix?idcate=12&language=0").reply(listReply("matchs", R"([
        {"name":"Spain vs Italy","score":"2 : 1","img1":"","img2":"","timestart":"20:30"},
        {"name":"To be drawn","score":"","img1":"","img2":"","timestart":"21:45"}])"));
    EXPECT_TRUE(phone.shows("Table B"));
    EXPECT_LT(placeOf("Spain").x, placeOf("Italy").x);
    // The score is split at the colon and its halves stand 250 units either side of the centre, x
    // 360.
    EXPECT_EQ(placeOf("2"), (Point{110, 961}));
    EXPECT_EQ(placeOf("1"), (Point{610, 961}));
    // The second match has neither two teams nor a score, so dots stand in for two names and two
    // goals.
    EXPECT_THAT(phone.texts(), testing::Contains("...").Times(4));

    goBack();
    EXPECT_THAT(server.pending(), IsEmpty());
    phone.tap("Final");
    phone.settle();
    EXPECT_THAT(server.pending(), ElementsAre("getdetailfix?idcate=24&language=0"));
}

TEST_F(Fixtures, FailuresLeaveOnlyTheTitle) {
    // A failed request leaves no partial content behind, on the plan or on the detail screen.
    expectFailuresAreToasted(
        "getcatefix", [this] { phone.open(FixturesScreen::create("Euro")); }, 2, 2);
    EXPECT_THAT(phone.texts(), ElementsAre("Euro"));
    expectFailuresAreToasted(
        "getdetailfix", [this] { phone.open(FixturesDetailScreen::create("Final", 1)); }, 2, 2);
    EXPECT_THAT(phone.texts(), ElementsAre("Final"));
}

}  // namespace
}  // namespace test
