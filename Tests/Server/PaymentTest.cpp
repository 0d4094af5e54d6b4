/*
 * Checks how the server takes payments by card, SMS and store, and that one transaction is
 * credited once. The helpers send the same transaction id throughout: a payment is started, poll()
 * asks about its state, and charge() claims the coins. In the replies, status 1 stands for done
 * and -1 for refused or still pending, while a poll for a failed card gives 0.
 */
#include "ServerTest.h"

namespace {

// Begins with the device id that payCard() sends.
const std::string kTransaction = "0a1b2c1798300000000";

class Payment : public ServerTest {
protected:
    Answer payCard(const std::string& serial, const std::string& code) const {
        return payment("paycard?deviceid=0a1b2c&trandId=" + kTransaction + "&cardSeri=" + serial +
                       "&provider=VNP&cardCode=" + code + "&gameid=99");
    }

    // Holds for polls in any state: the amount is above zero exactly when the status is 1.
    Answer poll() const {
        Answer answer = payment("checksession?tranid=" + kTransaction + "&gameid=99");
        EXPECT_EQ(answer.text("sessionid"), kTransaction);
        EXPECT_NE(answer.text("message"), "");
        EXPECT_EQ(answer.integer("amount") > 0, answer.status() == 1);
        return answer;
    }

    // The reply's status and amount.
    std::pair<int64_t, int64_t> charge(int type, int64_t coins) const {
        const Answer answer =
            game("chargemoney?tranid=" + kTransaction + "&id=" + idOf(practice()) +
                 "&money=" + std::to_string(coins) + "&type=" + std::to_string(type));
        EXPECT_EQ(answer.text("tranid"), kTransaction);
        return {answer.status(), answer.integer("amount")};
    }
};

}  // namespace

using testing::Pair;

TEST_F(Payment, PracticeCardIsPaidAfterOnePollAndCreditedOnce) {
    const Answer before = practice();
    const int64_t coins = 5000 * before.integer("saleoff");
    EXPECT_THAT(server_->output(), testing::HasSubstr("serial 11112222, code 123456789"));

    EXPECT_EQ(payCard("11112222", "123456789").status(), 1);
    // Claiming before a poll has reported the card as paid is refused, and does not spoil the
    // later claim.
    EXPECT_THAT(charge(1, coins), Pair(-1, 0));
    EXPECT_EQ(poll().status(), -1);
    EXPECT_EQ(poll().integer("amount"), coins);

    // Twice the coins are asked for, yet the amount paid is credited. Repeating the claim still
    // succeeds but adds 0, also after a restart, so a client that lost the first reply can ask
    // again.
    EXPECT_THAT(charge(1, coins * 2), Pair(1, coins));
    EXPECT_THAT(charge(1, coins), Pair(1, 0));
    restart();
    EXPECT_THAT(charge(1, coins), Pair(1, 0));
    EXPECT_EQ(practice().integer("money"), before.integer("money") + coins);
}

// The poll gives 0, so a client can tell this failure from the -1 of a payment that is still
// pending.
TEST_F(Payment, AnotherCardFails) {
    EXPECT_EQ(payCard("11112222", "987654321").status(), -1);
    EXPECT_EQ(poll().status(), 0);
    EXPECT_THAT(charge(1, 1000), Pair(-1, 0));
}

TEST_F(Payment, SmsIsPendingUntilTheRightMessageArrives) {
    const auto packages = payment("getsyntax?").list("list");
    ASSERT_EQ(packages.size(), 2);
    const auto send = [&](const Answer& to, const Answer& saying) {
        return payment("simulatesms?number=" + std::to_string(to.integer("headnumber")) +
                       "&text=" + saying.text("syntax") + "+" + kTransaction);
    };

    // The text of the second package goes to the number of the first. It is refused and the
    // payment stays pending, so the right message can still complete it.
    EXPECT_EQ(send(packages[0], packages[1]).status(), -1);
    EXPECT_EQ(poll().status(), -1);
    EXPECT_EQ(send(packages[1], packages[1]).status(), 1);
    EXPECT_EQ(poll().integer("amount"), 1500 * practice().integer("saleoff"));
}

TEST_F(Payment, StorePurchaseIsCreditedOnceUpToTheLargestPackage) {
    const Answer before = practice();
    const int64_t largest = 10000 * before.integer("saleoff");
    // One coin above the limit is refused without using up the transaction, as the same id is
    // credited right afterwards.
    EXPECT_THAT(charge(2, largest + 1), Pair(-1, 0));
    EXPECT_THAT(charge(2, largest), Pair(1, largest));
    EXPECT_THAT(charge(2, largest), Pair(1, 0));
    EXPECT_EQ(practice().integer("money"), before.integer("money") + largest);
}
