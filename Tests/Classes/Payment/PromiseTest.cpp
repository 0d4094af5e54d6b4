// A recorded purchase reaches the account that paid for it, whatever happens to the app.

#include <map>
#include <set>
#include <utility>

#include "Classes/Payment/PaymentTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

enum class Way { Card, Sms, Store };

// Plays both servers, and cuts the power at a chosen moment: before or after a write, before or
// after a server acts on a request, or before a result from Java. The payment server knows only
// what it has taken, and answers a poll about anything else as pending.
struct PowerCut : PaymentTest, testing::WithParamInterface<Way> {
    PowerCut() {
        phone.settings.allowsWrite = [this](const engine::Store::Changes&) {
            if (!survives()) return false;
            ++writes;
            survives();
            return true;
        };
    }
    ~PowerCut() override { phone.settings.allowsWrite = {}; }

    bool isCut() const { return momentsLeft == 0; }
    bool survives() {
        if (momentsLeft > 0) --momentsLeft;
        return !isCut();
    }

    std::string answer(const Request& request) {
        const std::string id = request.parameter("tranid");
        if (request.endpoint() == "getsyntax") return kSyntaxes;
        if (request.endpoint() == "paycard") {
            taken.insert(request.parameter("trandId"));
            return R"({"status":1})";
        }
        if (request.endpoint() == "checksession") {
            return taken.contains(id) && ++polls > 1 ? session(1, id, 200'000) : session(-1, id);
        }
        credits[id] = request.parameter("id") + " gets " + request.parameter("money");
        return credit(1, id);
    }

    void serve() {
        for (const Request& request : std::exchange(server.waiting, {})) {
            if (!survives()) return;
            const std::string reply = answer(request);
            if (survives()) request.reply(reply);
        }
    }

    void play() {
        for (int i = 0; i < 6 && !isCut(); ++i) {
            tickAfter(10'000);
            serve();
        }
    }

    void pay() {
        if (GetParam() == Way::Card) payment().sendCard("1", "2", "VTT");
        if (GetParam() == Way::Sms) payment().sendSms(0);
        if (GetParam() == Way::Store) payment().buyFromStore(0);
        serve();
        // The message has left the phone unless the app ended before it was handed over.
        if (GetParam() == Way::Sms && !isCut()) taken.insert(lastSmsId());
        if (!survives()) return;
        if (GetParam() == Way::Sms) smsResult(1);
        if (GetParam() == Way::Store) {
            // Only the store knows whether it was paid; from the record on, the app does too.
            const int before = writes;
            storeResult(1, kStoreProducts[0].id);
            if (writes > before) taken.insert("the store's");
        }
    }

    // Negative for never.
    int momentsLeft = -1;
    int writes = 0;
    int polls = 0;
    // What the player has paid for.
    std::set<std::string> taken;
    // The game server credits an id once, however often it is asked.
    std::map<std::string, std::string> credits;
};

TEST_P(PowerCut, AtAnyMomentCreditsWhatWasPaidOnceAndLeavesNothingBehind) {
    int recoveries = 0;
    int paidBeforeTheCut = 0;
    for (int moment = 1;; ++moment) {
        SCOPED_TRACE("cut at moment " + std::to_string(moment));
        credits.clear();
        taken.clear();
        writes = polls = 0;
        momentsLeft = moment;
        pay();
        play();
        if (!isCut()) break;

        phone.kill();
        phone.takeWarnings();
        const std::string stored = pending() + paid();
        EXPECT_TRUE(pending().empty() || paid().empty()) << stored;
        EXPECT_THAT(stored, testing::Not(HasSubstr(";")));
        EXPECT_TRUE(taken.empty() || writes > 0) << "Paid before anything was recorded";
        recoveries += !stored.empty();
        const bool isNeverPaid = !pending().empty() && taken.empty();
        paidBeforeTheCut += !taken.empty() && credits.empty();

        momentsLeft = -1;
        phone.startLoggedIn();
        for (const int player : {8, 7}) {
            logIn(player);
            play();
        }
        // What was never paid is still pending, until it has been for an hour.
        tickAfter(3'600'000);
        serve();
        ASSERT_EQ(credits.size(), taken.size());
        if (!taken.empty()) {
            EXPECT_EQ(credits.begin()->second, "7 gets 200000");
        }
        EXPECT_EQ(phone.shows(kTopUpFailed), isNeverPaid);
        ASSERT_EQ(pending() + paid(), "");
        phone.kill();
        phone.startLoggedIn();
    }
    EXPECT_EQ(credits.size(), 1u) << "The run without a cut";
    // The cuts that left a record, and those among them that came after the player had paid and
    // before the account was credited.
    const std::map<Way, std::pair<int, int>> expected{
        {Way::Card, {13, 9}}, {Way::Sms, {11, 8}}, {Way::Store, {4, 2}}};
    EXPECT_EQ(std::pair(recoveries, paidBeforeTheCut), expected.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryWayToPay, PowerCut, testing::Values(Way::Card, Way::Sms, Way::Store));

struct FullDisk : PaymentTest {
    void fillDisk() {
        phone.settings.allowsWrite = [](const engine::Store::Changes&) { return false; };
    }
    void freeDisk() {
        phone.settings.allowsWrite = {};
        EXPECT_THAT(phone.takeWarnings(), ElementsAre(HasSubstr("could not be stored")));
    }
};

TEST_F(FullDisk, ARecordIsWrittenAsSoonAsItCanBeEvenAfterLogout) {
    fillDisk();
    const std::string id = payByCard();
    application().isLoggedIn = false;
    phone.advance(3);
    EXPECT_EQ(pending(), "");
    freeDisk();
    phone.advance(1.1);
    EXPECT_THAT(pending(), StartsWith(id + ",7,"));
}

TEST_F(FullDisk, APaidTopUpIsCreditedOnceAndStaysStoredUntilTheChangeIsWritten) {
    const std::string id = payByCard();
    fillDisk();
    phone.advance(kTick);
    expectPoll(id).reply(session(1, id, 50));
    phone.advance(kTick);
    server.expect("chargemoney").reply(credit(1, id, 50));
    phone.advance(15);
    EXPECT_THAT(server.pending(), IsEmpty());
    EXPECT_EQ(account().money, 1050);
    EXPECT_THAT(pending(), StartsWith(id));

    freeDisk();
    phone.advance(1.1);
    EXPECT_EQ(pending() + paid(), "");
}

TEST_F(FullDisk, TheEndOfTheRunIsALastChanceToWrite) {
    fillDisk();
    payment().buyFromStore(0);
    storeResult(1, kStoreProducts[0].id);
    freeDisk();
    phone.kill();
    EXPECT_EQ(paid(), "device1" + now() + ",7,200000,2");
}

}  // namespace
}  // namespace test
