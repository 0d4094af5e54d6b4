/*
 * Opens the betting screen on a prepared match and checks what it shows, what it asks the server
 * for and which touches count. Opening sends one request for stakes and one for a comment preview.
 * Coming back from another screen repeats a request only if its result is still lacking, so many
 * tests visit the rules page and return just to trigger that. The match object is shared with the
 * screen, and some tests change it while the screen is open.
 */
#include "Screen/BettingScreen.h"

#include <algorithm>

#include "BettingFixture.h"
#include "Screen/DialogBet.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

const std::string kStakesQuery = "getmoneybet?userid=7&matchid=1205&language=0";
const std::string kPreviewQuery = "getcomments?matchid=1205&offset=0&sizeitem=2&language=0";

struct Betting : BettingFixture {
    // An outcome without a stake reads "Your Bet". There are seven, so each stake shown lowers the
    // count by one.
    long unstakedOutcomes() const { return std::ranges::count(phone.texts(), "Your Bet"); }

    void visitRules() {
        phone.tapPicture("main/ic_info.png");
        phone.settle();
        EXPECT_TRUE(phone.shows("Help"));
        goBack();
    }
};

TEST_F(Betting, ShowsTheMatchAndKeepsStakesAndPreviewAcrossOtherScreens) {
    phone.open(BettingScreen::create(match));
    EXPECT_THAT(server.pending(), ElementsAre(kStakesQuery, kPreviewQuery));
    server.expect(kPreviewQuery).reply(comments(3));
    EXPECT_TRUE(phone.showsSpinner());
    // The first stake does not fit in 32 bits, the second is no number, the third is empty and the
    // fourth has a leading space. Two of the seven can be read, which leaves five unstaked.
    server.expect(kStakesQuery).reply(R"({"status":1,"money":"5000000000|x|| 12500"})");

    visitRules();
    EXPECT_THAT(server.pending(), IsEmpty());
    EXPECT_THAT(phone.texts(),
                IsSupersetOf({"Reds", "Blues", "20:30 01/02", "0:3/4", "2 1/4", "12.500 Coins",
                              "5.000.000.000 Coins", "Ann: No. 1", "Ann: No. 2", "View more..."}));
    EXPECT_EQ(unstakedOutcomes(), 5);
    EXPECT_FALSE(phone.shows("Ann: No. 3"));

    goBack();
    openMatch();
    EXPECT_FALSE(phone.shows("Ann: No. 1"));
    EXPECT_FALSE(phone.shows("View more..."));
}

TEST_F(Betting, OddMatchDataIsShownWithoutHarm) {
    match->team1 = std::string(5000, 'W');
    match->team2 = "%s%n";
    match->timeStart = std::string(500, '8');
    match->rateEuro = "";
    match->rateAsia = "1.5|evens";
    match->rateScore = "many|1|2|surplus";
    // The first amount is the largest signed 64-bit value, the zeros count as no stake, and the
    // eighth field has no outcome to go to. That leaves six unstaked.
    openMatch("9223372036854775807|0|0|0|0|0|0|8");
    EXPECT_THAT(phone.texts(), IsSupersetOf({"%s%n", "1 1/2:0", "evens", "0"}));
    EXPECT_FALSE(phone.shows("surplus"));
    EXPECT_EQ(unstakedOutcomes(), 6);

    // Raising the largest value by 200 must leave it as it is; a wrapped sum would be negative and
    // the tap below would find no such text.
    phone.screen<BettingScreen>()->updateLayer(Market::Result, 0, 200);
    tapAndWait("9.223.372.036.854.775.807 Coins");
    EXPECT_EQ(phone.label(match->team1)->lineCount(), 1);
}

TEST_F(Betting, StakesAreAskedForAgainOnlyWhenNoReplyCame) {
    server.always("getcomments", comments(1));
    expectFailuresAreToasted(
        "getmoneybet", [&] { phone.open(BettingScreen::create(match)); }, 2, 2);

    // Each step back uncovers a screen opened earlier. One got a reply it could not read and does
    // not ask again; the next got none and does.
    goBack();
    EXPECT_THAT(server.pending(), IsEmpty()) << "after the unreadable reply";
    EXPECT_EQ(unstakedOutcomes(), 7);
    goBack();
    EXPECT_THAT(server.pending(), ElementsAre(kStakesQuery));
}

TEST_F(Betting, PreviewFailsQuietlyAndIsAskedForAgain) {
    // One entry without its fields spoils the whole reply, so the good comment beside it is not
    // shown either.
    openMatch("", R"({"status":1,"comments":[{"fbid":"","name":"Ann","content":"Hi"},{}]})");
    EXPECT_FALSE(phone.shows("Ann: Hi"));
    visitRules();
    server.expect(kPreviewQuery).fail();
    EXPECT_EQ(phone.takeToast(), SeenToast{});

    visitRules();
    server.expect(kPreviewQuery).reply(R"({"status":-1,"message":"Closed"})");
    EXPECT_EQ(phone.takeToast(), (SeenToast{"Closed", 2}));

    visitRules();
    // This reply arrives while another page covers the screen. It is not used, and the return
    // sends a fresh request.
    const Request late = server.expect(kPreviewQuery);
    phone.tapPicture("main/ic_info.png");
    phone.settle();
    late.reply(comments(2));
    goBack();
    EXPECT_FALSE(phone.shows("Ann: No. 1"));
    EXPECT_THAT(server.pending(), ElementsAre(kPreviewQuery));
}

TEST_F(Betting, AButtonAndItsStakeAreOneTargetUntilTheFingerStrays) {
    openMatch();
    const struct {
        Point from, via, to;
        bool opens;
    } gestures[] = {
        {{245, 783}, {245, 780}, {245, 770}, true},
        {{310, 812}, {315, 812}, {325, 812}, false},
        {{245, 812}, {266, 812}, {245, 812}, false},
        {{435, 622}, {435, 622}, {435, 622}, false},
    };
    for (const auto& [from, via, to, opens] : gestures) {
        phone.press(from);
        phone.move(via);
        phone.release(to);
        EXPECT_EQ(phone.dialog<DialogBet>() != nullptr, opens) << from.x << ", " << from.y;
        if (phone.dialog()) goBack();
    }
}

TEST_F(Betting, LogosAndTheInfoButtonOpenTheirPagesWhereThereAreAny) {
    openMatch("", comments(1));
    const struct {
        Point point;
        // This is a reference into the match, so assigning to it in the loop gives the open
        // screen's match an address.
        std::string& address;
        const char* title;
    } links[] = {
        {{127, 1022}, match->info1, "Reds"},
        {{593, 1022}, match->info2, "Blues"},
        {{360, 1042}, match->infoMatch, "Infomation"},
    };
    EXPECT_FALSE(phone.shows("Infomation"));
    for (const auto& [point, address, title] : links) {
        SCOPED_TRACE(title);
        phone.tap(point);
        EXPECT_TRUE(phone.screen<BettingScreen>());

        address = std::string("https://web.test/") + title;
        // The screen takes up the new address when it is shown again, so it is left and re-entered
        // before the second tap.
        visitRules();
        phone.tap(point);
        phone.settle();
        server.expect(address);
        EXPECT_THAT(phone.texts(), ElementsAre(title));
        goBack();
    }
}

}  // namespace
}  // namespace test
