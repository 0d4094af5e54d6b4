/*
 * Plays through accounts, bets, comments and rewards against a running server and compares what it
 * reports before and after. Tests sign up or log in, act under the id from that answer, and log in
 * again to read the balance, so a check sees what the server has kept and not what a single reply
 * claimed. They cover restarts, refused requests, bets placed at the same moment, accounts from a
 * social network, and what ends up in the database and the log.
 */
#include <algorithm>
#include <fstream>
#include <future>
#include <latch>
#include <sstream>

#include "ServerTest.h"

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

using Player = ServerTest;

TEST_F(Player, KeepsEverythingAcrossARestart) {
    // Percent-encoded for "Bé Na '+1": an accent, spaces, a quote and a real plus sign have to
    // survive the query, the database and the way back.
    const std::string name = "B%C3%A9+Na+%27%2B1";
    ASSERT_EQ(signUp(name, kDigest).status(), 1);
    const Answer before = logIn(name, kDigest);
    const std::string id = idOf(before);
    const std::string match = hotMatch();
    EXPECT_EQ(before.integer("isshowdaily"), 1);
    EXPECT_NE(before.text("messageNotify"), "");

    // The plus is sent unescaped, which form decoding turns into a space, yet the number read back
    // below must begin with it.
    EXPECT_EQ(game("updateaccount?text=+84912345678&type=0&idusr=" + id).status(), 1);
    EXPECT_EQ(game("updateaccount?text=" + kOtherDigest + "&type=1&idusr=" + id).status(), 1);
    EXPECT_EQ(game("rewarddaily?id=" + id).status(), 1);
    EXPECT_EQ(game("showadscomplete?id=" + id).status(), 1);
    // The leading zero must be accepted and read as 200. The four stakes of 200, 300, 500 and 1000
    // make the 2000 missing from the balance below.
    EXPECT_EQ(bet(id, match, "type=1&indexbet=1&money=0200").status(), 1);
    EXPECT_EQ(bet(id, match, "type=0&indexbet=1&money=300").status(), 1);
    EXPECT_EQ(bet(id, match, "type=2&indexbet=0&money=500").status(), 1);
    EXPECT_EQ(bet(id, match, "type=2&indexbet=0&money=1000").status(), 1);
    EXPECT_EQ(game("addcomment?matchid=" + match + "&fbid=&username=" + name +
                   "&comment=1%2B1+%3D+%222%22%3F")
                  .status(),
              1);

    // From here on the answers must come from what was stored.
    restart();

    // The digest was changed above, so the old one no longer opens the account.
    EXPECT_EQ(logIn(name, kDigest).status(), -1);
    const Answer after = logIn(name, kOtherDigest);
    EXPECT_EQ(after.text("username"), "Bé Na '+1");
    EXPECT_EQ(after.text("phone"), "+84912345678");
    EXPECT_EQ(after.text("shareid"), before.text("shareid"));
    // The message came with the first login and must not be shown again.
    EXPECT_EQ(after.text("messageNotify"), "");
    EXPECT_EQ(after.integer("money"), before.integer("money") + before.integer("moneydaily") +
                                          before.integer("moneyads") - 2000);
    EXPECT_EQ(after.integer("isshowdaily"), 0);
    // A reward claimed before the restart cannot be claimed a second time.
    EXPECT_EQ(game("rewarddaily?id=" + id).status(), -1);
    // Three fields for type 1, two for type 0 and two for type 2, in the order of indexbet. So
    // type 1 with index 1 is the second field, type 0 with index 1 the fifth, and the two bets of
    // type 2 with index 0 add up to 500 + 1000 = 1500 in the sixth.
    EXPECT_EQ(game("getmoneybet?userid=" + id + "&matchid=" + match).text("money"),
              "0|200|0|0|300|1500|0");

    const auto history = allPages("gethistorybet?userid=" + id + "&");
    // Bets on the same outcome are added up in the stakes but stay separate here. The newest comes
    // first: the bet of 1000, written as 1.000.
    ASSERT_EQ(history.size(), 4);
    EXPECT_EQ(history[0].text("rate"), "Over 2.5\n1.98 / 1.000");
    EXPECT_EQ(history[0].status(), 0);

    const auto comments = game("getcomments?offset=0&sizeitem=2&matchid=" + match).list("comments");
    // One comment was posted above and two are expected, so the match must have had one before.
    // The newest comes first.
    ASSERT_EQ(comments.size(), 2);
    EXPECT_EQ(comments[0].text("name"), "Bé Na '+1");
    EXPECT_EQ(comments[0].text("content"), "1+1 = \"2\"?");

    EXPECT_TRUE(std::ranges::any_of(allPages("getrank?"), [&](const Answer& row) {
        return row.text("username") == "Bé Na '+1" &&
               row.integer("money") == after.integer("money");
    }));
}

TEST_F(Player, IsRefusedWithAMessageAndLosesNothing) {
    const Answer before = practice();
    const std::string id = idOf(before);
    const std::string match = hotMatch();
    // The test needs a finished match, and relies on the last one of league 1 being so; the
    // assertion says so if the data changes.
    const Answer finished = game("getmatchs?leagueid=1").list("matchs").back();
    ASSERT_EQ(finished.integer("isactive"), 0);
    const std::string stakes = game("getmoneybet?userid=" + id + "&matchid=" + match).text("money");
    // One coin more than the account holds, the smallest amount that must be refused.
    const std::string tooMuch = std::to_string(before.integer("money") + 1);
    const std::string comment = "addcomment?matchid=" + match + "&fbid=&username=";

    // The requests are sent while this list is built, in its order, and judged afterwards. Each
    // bet has a single thing wrong, so the reason must match: 199 is just below the smallest
    // stake, while the others use 200 or more where the amount is not at issue. "PRACTICE" is
    // taken because names that differ in case count as the same. The last request passes 1 as
    // second argument and expects Vietnamese.
    const std::vector<std::pair<Answer, std::string>> refusals{
        {bet(id, match, "type=1&indexbet=0&money=199"), "smallest bet"},
        {bet(id, match, "type=1&indexbet=0&money=" + tooMuch), "enough coins"},
        {bet(id, idOf(finished), "type=1&indexbet=0&money=200"), "finished"},
        {bet(id, "5", "type=1&indexbet=0&money=200"), "match does not exist"},
        {bet("999", match, "type=1&indexbet=0&money=200"), "account does not exist"},
        {bet(id, match, "type=0&indexbet=2&money=200"), "\"indexbet\""},
        {bet(id, match, "type=3&indexbet=0&money=200"), "\"type\""},
        {bet(id, match, "type=1&indexbet=0&money=-500"), "\"money\""},
        {bet(id, match, "type=1&indexbet=0&money=300x"), "\"money\""},
        {bet(id, match, "type=1&indexbet=0&money=99999999999999999999"), "\"money\""},
        {bet(id, match, "type=1&indexbet=0"), "\"money\""},
        {signUp("PRACTICE", kDigest), "taken"},
        {signUp("short", kDigest), "6 to 60"},
        {signUp("broken%FF", kDigest), "\"username\""},
        {signUp("newcomer", "secret"), "\"password\""},
        {logIn("newcomer", kDigest), "Wrong"},
        {logIn("practice", kDigest), "Wrong"},
        {logIn("x%27+OR+1%3D1--", kPracticeDigest), "Wrong"},
        {logInSocially("genuine-7001"), "did not confirm"},
        {logInSocially("simulated-"), "did not confirm"},
        {game("updateaccount?text=secret&type=1&idusr=" + id), "\"text\""},
        {game("updateaccount?text=call-me-now&type=0&idusr=" + id), "phone number"},
        {game(comment + "stranger&comment=Hello"), "account does not exist"},
        {game(comment + "practice&comment=++"), "write something"},
        {game("gettop?pageindex=-1"), "\"pageindex\""},
        {game("getmatchs?leagueid=999", 1), "Giải đấu không tồn tại."},
    };
    for (const auto& [answer, reason] : refusals) {
        EXPECT_EQ(answer.status(), -1) << reason;
        EXPECT_THAT(answer.text("message"), HasSubstr(reason));
    }
    // Checked after all refusals together: neither coins nor stakes may have moved.
    EXPECT_EQ(practice().integer("money"), before.integer("money"));
    EXPECT_EQ(game("getmoneybet?userid=" + id + "&matchid=" + match).text("money"), stakes);
}

TEST_F(Player, CannotOverdrawWithSimultaneousBets) {
    const std::string match = hotMatch();
    for (int round = 0; round < 10; ++round) {
        // A new account for each round, as a round spends more than half of the coins.
        const std::string token = "simulated-racer" + std::to_string(round);
        const Answer player = logInSocially(token);
        const std::string id = idOf(player);
        // One stake fits but two do not: with 1000 coins it is 501, and two would take 1002.
        const int64_t stake = player.integer("money") / 2 + 1;

        // Holds both threads until the other is there as well, so that the two bets reach the
        // server as close together as possible.
        std::latch ready(2);
        const auto place = [&] {
            ready.arrive_and_wait();
            return bet(id, match, "type=1&indexbet=0&money=" + std::to_string(stake)).status();
        };
        // Has to be launch::async. A deferred call would start only at get(), while place() on
        // this thread would wait at the latch for ever.
        auto other = std::async(std::launch::async, place);
        // Either bet may win the race, so the order is left open; exactly one must succeed.
        EXPECT_THAT((std::vector{place(), other.get()}), UnorderedElementsAre(1, -1));
        EXPECT_EQ(logInSocially(token).integer("money"), player.integer("money") - stake);
    }
}

TEST_F(Player, FromTheSocialNetworkCommentsUnderItsIdAndEarnsAnOfferOnce) {
    const Answer player = logInSocially("simulated-42");
    EXPECT_EQ(player.text("fbid"), "42");

    std::string name = player.text("username");
    // Spaces have to be encoded for the query string, where a plus stands for a space.
    std::ranges::replace(name, ' ', '+');
    const std::string match = hotMatch();
    game("addcomment?matchid=" + match + "&fbid=42&username=" + name + "&comment=Hi");
    EXPECT_EQ(game("getcomments?offset=0&sizeitem=1&matchid=" + match)
                  .list("comments")
                  .at(0)
                  .text("fbid"),
              "42");

    const Answer offer = game("getfreecoin?platform=ANDROID").list("list").at(0);
    // The claim names far more coins than the offer gives. The server must credit its own amount.
    const std::string claim =
        "actiondownapp?userid=" + idOf(player) + "&idads=&money=9999999&gameid=" + offer.text("id");
    EXPECT_EQ(game(claim).status(), 1);
    // The second claim is answered with success as well but must add nothing, which the balance
    // below shows.
    EXPECT_EQ(game(claim).status(), 1);
    EXPECT_EQ(logInSocially("simulated-42").integer("money"),
              player.integer("money") + offer.integer("money"));
}

TEST_F(Player, LeavesNoDigestInTheDatabaseOrTheLog) {
    ASSERT_EQ(signUp("newcomer", kDigest).status(), 1);
    // Stopped first, so that the file is read when the server has finished with it.
    server_->stop();

    std::ostringstream stored;
    stored << std::ifstream(dataDir_ / "kickora.db").rdbuf();
    // Shows that the file was read and holds the new account. Without this, an empty or missing
    // file would pass the checks below.
    EXPECT_NE(stored.str().find("newcomer"), std::string::npos);
    EXPECT_EQ(stored.str().find(kDigest), std::string::npos);
    EXPECT_EQ(stored.str().find(kPracticeDigest), std::string::npos);
    EXPECT_THAT(server_->output(), Not(HasSubstr(kDigest)));
}
