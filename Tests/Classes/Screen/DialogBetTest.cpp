/*
 * Places bets through the stake dialog and checks what is sent, what is charged and what the match
 * screen shows afterwards. stake() opens the dialog from an odds label, types an amount and
 * presses the button; accept() then plays the server and closes the message. Bad amounts are
 * stopped before a request exists, and the balance changes only after the server accepts. The
 * fixture starts with 1000 coins and an earlier stake of 1000 on the fifth outcome.
 */
#include "Screen/DialogBet.h"

#include "BettingFixture.h"
#include "Utils/Settings.h"

namespace test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

const std::string kAccepted = R"({"status":1,"message":"Good luck"})";

struct StakeDialog : BettingFixture {
    StakeDialog() { openMatch("0|0|0|0|1000"); }

    void stake(const std::string& odds, const std::string& amount) {
        tapAndWait(odds);
        phone.type("Enter the amount bet", amount);
        phone.tap("Betting");
    }

    void accept(const std::string& query = "betmatch") {
        server.expect(query).reply(kAccepted);
        phone.settle();
        EXPECT_TRUE(phone.shows("Good luck"));
        tapAndWait("Close");
    }
};

TEST_F(StakeDialog, EachOutcomeIsSentAndItsStakeShownUnderItsOdds) {
    // The seven stakes add up to exactly 2000, so the last one, 489, also proves that the whole
    // remaining balance may be bet.
    account().money = 2000;
    const struct {
        std::string odds, typed, outcome, shown;
    } bets[] = {
        {"1.80", "0200", "type=1&indexbet=0", "200 Coins"},
        {"3.20", "201", "type=1&indexbet=1", "201 Coins"},
        {"4.50", "202", "type=1&indexbet=2", "202 Coins"},
        {"1.91", "203", "type=0&indexbet=0", "203 Coins"},
        {"1.99", "500", "type=0&indexbet=1", "1.500 Coins"},
        {"1.85", "205", "type=2&indexbet=0", "205 Coins"},
        {"2.05", "489", "type=2&indexbet=1", "489 Coins"},
    };
    for (const auto& [odds, typed, outcome, shown] : bets) {
        SCOPED_TRACE(odds);
        stake(odds, typed);
        accept("betmatch?userid=7&matchid=1205&" + outcome + "&money=" + typed + "&language=0");
        ASSERT_FALSE(phone.dialog());
        ASSERT_TRUE(phone.shows(shown));
        // The stake belongs about 65 units below its odds; a tolerance of 5 leaves room for
        // differences in label size.
        const Point under = phone.centreOf(phone.label(odds)) - Point{0, 65};
        EXPECT_LT(distance(phone.centreOf(phone.label(shown)), under), 5);
    }
    EXPECT_EQ(account().money, 0);
}

TEST_F(StakeDialog, ChargesWhatWasSentAndThenShowsAnAdvertisement) {
    stake("3.20", "300");
    EXPECT_THAT(phone.texts(), IsSupersetOf({"Your money: ", "1.000,0", "Odds: "}));
    EXPECT_EQ(java.last("trackEventFb"),
              "trackEventFb(Betting Match, UserId|7|Match|Reds vs Blues)");
    java.takeCalls();
    // The field changes while the request is under way. The charge must follow the 300 that was
    // sent: 1000 - 300 = 700.
    overwriteField("900");
    accept();
    EXPECT_EQ(account().money, 700);
    EXPECT_TRUE(phone.shows("300 Coins"));
    EXPECT_THAT(java.calls, testing::ElementsAre("showAd()"));
}

TEST_F(StakeDialog, ABadAmountIsNotSent) {
    const std::string notDigits = "You are only allowed to enter digits";
    const std::string tooMuch = "You are not enough money to bet.";
    const struct {
        std::string typed;
        double balance;
        std::string toast;
    } cases[] = {
        {"", 1000, "Please enter the amount bet"},
        {"-300", 1000, notDigits},
        {"300 ", 1000, notDigits},
        {"300.0", 1000, notDigits},
        {"３００", 1000, notDigits},
        {"199", 100, "The amount must bet greater than 200 Coin."},
        {"501", 500.5, tooMuch},
        {"18446744073709551916", 1e30, tooMuch},
    };
    for (const auto& [typed, balance, toast] : cases) {
        account().money = balance;
        stake("1.80", typed);
        EXPECT_EQ(phone.takeToast(), (SeenToast{toast, 3})) << typed;
        tapAndWait("Back");
    }
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(StakeDialog, ABetThatFailsCostsNothingAndCanBeSentAgain) {
    stake("1.80", "300");
    // Status 1 without a message is an incomplete reply and counts as a failure, not as an
    // accepted bet.
    server.expect("betmatch").reply(R"({"status":1})");
    EXPECT_EQ(phone.takeToast(), (SeenToast{kErrorText, 3}));
    expectFailuresAreToasted(
        "betmatch", [&] { phone.tap("Betting"); }, 3, 3);
    EXPECT_EQ(account().money, 1000);
    EXPECT_FALSE(phone.shows("300 Coins"));

    // The dialog has stayed open with its amount through the failures, so pressing the button
    // again is enough.
    phone.tap("Betting");
    accept();
    EXPECT_EQ(account().money, 700);
}

TEST_F(StakeDialog, AsksForARatingOnceAtTheThirdDifferentMatch) {
    const struct {
        int matchId;
        const char* stored;
        bool asks;
    } bets[] = {
        {112, "112|", false},         {112, "112|", false},       {12, "112|12|", false},
        {1311, "112|12|1311|", true}, {5, "112|12|1311|", false},
    };
    for (const auto& [matchId, stored, asks] : bets) {
        match->id = matchId;
        // Five bets of 200 use up the starting balance of 1000 exactly; one more row would need
        // more money.
        stake("1.80", "200");
        accept();
        EXPECT_EQ(settings().text(key::kMatchesBetOn), stored);
        ASSERT_EQ(phone.shows("Rate"), asks) << matchId;
        if (asks) tapAndWait("Rate");
    }
    EXPECT_NE(java.last("rate"), "");
}

}  // namespace
}  // namespace test
