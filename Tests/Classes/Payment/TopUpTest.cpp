/*
 * Plays a top-up by card or SMS against a fake phone, clock, server and Java side. A payment is
 * written to the pending text as id, payer and time, newest first, and ticks send checksession
 * requests about it. A reply that it was paid moves it to the paid text as id, payer, money and
 * type, and chargemoney then goes out while its payer is logged in. The credit reply removes the
 * paid record. The tests compare both texts literally, so the order of records and the escaping of
 * ids are part of what they check.
 */
#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "Classes/Payment/PaymentTest.h"
#include "Res/Res.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

using TopUp = PaymentTest;

TEST_F(TopUp, IsPolledSixTimesTenSecondsApartAndThenEveryFiveMinutes) {
    // The first check is out after one tick, and the five 10-second waits that follow it make six
    // checks by 50 seconds. After that the wait is 300 seconds. Ticking at interval - 1 and then 1
    // ms more pins each wait to the millisecond, and the reply of -1 keeps the record pending
    // throughout.
    const std::string id = payByCard();
    phone.advance(kTick);
    for (const int interval : {10'000, 10'000, 10'000, 10'000, 10'000, 300'000, 300'000}) {
        expectPoll(id).reply(session(-1, id));
        tickAfter(interval - 1);
        ASSERT_THAT(server.pending(), IsEmpty()) << interval;
        tickAfter(1);
    }
    EXPECT_EQ(server.waiting.size(), 1u);
    // The check sent at the end of the loop is still unanswered here, so the slot that falls due
    // must not add a second request about the same payment.
    tickAfter(300'000);
    EXPECT_EQ(server.waiting.size(), 1u) << "A slot passes while a check is in flight";
}

TEST_F(TopUp, GoesOnBeingPolledWhenTheClockIsSetBack) {
    const std::string id = payByCard();
    phone.advance(kTick);
    expectPoll(id).fail();
    // The clock goes back a whole day. If the next slot were simply a stored time to be reached,
    // polling would stop until the clock caught up, so a check is expected at once.
    tickAfter(-86'400'000);
    expectPoll(id);
}

TEST_F(TopUp, ExpiresOnlyWhenTheServerCallsItPendingAfterMoreThanAnHour) {
    const std::string id = payByCard();
    // At exactly 3,600,000 ms the record is not yet more than an hour old, so a reply of -1 leaves
    // it in place.
    tickAfter(3'600'000);
    expectPoll(id).reply(session(-1, id));
    // The age is now over an hour, but none of these replies counts as an answer, not even the
    // last one with its status of 0. The record must survive them, since the player may have paid.
    for (const char* noAnswer : {"", "<html>", R"({"status":0,"amount":0,"message":null})"}) {
        tickAfter(10'000);
        expectPoll(id).reply(noAnswer);
    }
    EXPECT_THAT(pending(), StartsWith(id));

    // This is the same -1 as at the exact hour, now 40 seconds past it. It ends the wait: the
    // record goes, the player is told of the failure, and a later slot finds nothing to ask about.
    tickAfter(10'000);
    expectPoll(id).reply(session(-1, id));
    phone.settle();
    EXPECT_EQ(pending(), "");
    EXPECT_TRUE(phone.shows(kTopUpFailed));
    EXPECT_FALSE(phone.shows(kProcessing));
    tickAfter(300'000);
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(TopUp, ASettlingReplySettlesTheRecordItNamesOrElseTheOneAskedAbout) {
    // Each case starts with "new" and "old" pending and "q" already paid, and answers the check on
    // "new". A reply naming "old" moves that record with its own payer, 8. An empty or unknown
    // name falls back to "new", yet an unknown name is what goes into the paid record, with its
    // separators escaped. An id already paid is not added twice, and an amount of 0 drops the
    // record without a credit. The final -1 drops it by age, as its time is 2.
    const struct {
        std::string reply, pendingAfter, paidAfter;
    } cases[] = {
        {session(1, "new", 50), "old,8,1", "new,7,50,1;q,9,5,1"},
        {session(1, "old", 50), "new,7,2", "old,8,50,1;q,9,5,1"},
        {session(1, "", 50), "old,8,1", "new,7,50,1;q,9,5,1"},
        {session(1, "s,1;2", 50), "old,8,1", "s%2C1%3B2,7,50,1;q,9,5,1"},
        {session(1, "q", 50), "old,8,1", "q,9,5,1"},
        {session(1, "new", 0), "old,8,1", "q,9,5,1"},
        {session(0, "unknown"), "old,8,1", "q,9,5,1"},
        {session(-1, "unknown"), "old,8,1", "q,9,5,1"},
    };
    for (const auto& [reply, pendingAfter, paidAfter] : cases) {
        SCOPED_TRACE(reply);
        pending() = "new,7,2;old,8,1";
        paid() = "q,9,5,1";
        // Player 1 owns none of the records, so no chargemoney goes out and the paid text stays as
        // the reply left it.
        logIn(1);
        phone.advance(kTick);
        expectPoll("new").reply(reply);
        EXPECT_EQ(pending(), pendingAfter);
        EXPECT_EQ(paid(), paidAfter);
    }
}

TEST_F(TopUp, MalformedRecordsAreSkippedAndKept) {
    // Of the pending entries just "t" is whole: the others lack fields, a numeric time or an id.
    // Both paid entries are broken too, one by its amount and one by a missing field. Player 7 is
    // logged in, so a bad record that was wrongly accepted would show up as a request.
    pending() = "junk;a,7,soon;;t,7,5;,7,5";
    paid() = "b,7,many,2;c,7,1";
    logIn(7);
    phone.advance(kTick);
    expectPoll("t").reply(session(1, "t", 50));
    phone.advance(kTick);
    server.expect("chargemoney?tranid=t&id=7&money=50&language=0&type=1").reply(credit(1, "t"));
    tickAfter(300'000);
    phone.advance(kTick);
    EXPECT_THAT(server.pending(), IsEmpty());
    // Taking "t" out must leave its neighbours exactly as they were, down to the empty entry
    // between two semicolons.
    EXPECT_EQ(pending(), "junk;a,7,soon;;,7,5");
    EXPECT_EQ(paid(), "b,7,many,2;c,7,1");
}

TEST_F(TopUp, SeparatorsInTheDeviceIdDoNotBreakTheRecords) {
    application().deviceId = "a,b;c";
    // A comma separates fields and a semicolon separates records, so both are stored as %2C and
    // %3B. Unescaped, this one id would read as several fields in two records. The time can be
    // taken before the payment because the clock stands still in between.
    const std::string stored = "a%2Cb%3Bc" + now();
    const std::string id = payByCard();
    EXPECT_EQ(pending(), stored + ",7," + now());
    phone.advance(kTick);
    expectPoll(stored).reply(session(1, id, 50));
    phone.advance(kTick);
    server.expect("chargemoney").reply(credit(1, id, 50));
    EXPECT_EQ(pending() + paid(), "");
}

TEST_F(TopUp, OneThatIsNeverAnsweredDoesNotStarveAnOlderOneForEver) {
    pending() = "new,7," + now() + ";old,7,1";
    logIn(7);
    // Seven checks on "new" go unanswered, four at 10 seconds and three an hour apart. It is then
    // over three hours old but stays, because a lost reply does not expire a record. The next slot
    // must pass to "old", and once that is settled "new" gets its turn again.
    for (int i = 0; i < 4; ++i) {
        tickAfter(10'000);
        expectPoll("new").fail();
    }
    for (int i = 0; i < 3; ++i) {
        tickAfter(3'600'000);
        expectPoll("new").fail();
    }
    tickAfter(300'000);
    expectPoll("old").reply(session(1, "old", 50));
    EXPECT_EQ(paid(), "old,7,50,1");
    tickAfter(300'000);
    expectPoll("new");
}

TEST_F(TopUp, EachKeepsItsOwnIdAndPayerWhateverComesInBetween) {
    const std::string polled = payByCard();
    phone.advance(kTick);
    payment().sendSms(0);
    // Player 7 asked for the SMS, and the login changes before the syntaxes arrive. The record
    // must still name 7, so the payer has to be fixed when the payment starts and not when the
    // reply comes.
    logIn(8);
    server.expect("getsyntax").reply(kSyntaxes);
    const std::string sms = lastSmsId();
    payment().sendCard("1", "2", "VTT");
    const Request card = server.expect("paycard");
    ASSERT_NE(card.parameter("trandId"), sms) << "Made in the same millisecond";

    logIn(9);
    expectPoll(polled).reply(session(1, polled, 50));
    // The replies now arrive with nobody logged in, and the second SMS result has no message to
    // belong to. Neither may alter an id or a payer, and the paid record waits for player 7 to
    // return.
    application().isLoggedIn = false;
    card.reply(R"({"status":1})");
    smsResult(1);
    smsResult(1);

    EXPECT_EQ(pending(), card.parameter("trandId") + ",8," + now() + ";" + sms + ",7," + now());
    EXPECT_EQ(paid(), polled + ",7,50,1");
    tickAfter(300'000);
    EXPECT_THAT(server.pending(), IsEmpty()) << "Nobody is logged in";
}

TEST_F(TopUp, ANewIdDiffersFromEveryStoredOneThoughTheClockWasSetBack) {
    const std::int64_t ms = phone.clock.now;
    // Ids are the device id followed by the time in milliseconds. With the present millisecond
    // taken by a pending record and the next by a paid one, the new id has to move on to ms + 2;
    // checking one text alone would give a duplicate.
    pending() = "device1" + std::to_string(ms) + ",8,1";
    paid() = "device1" + std::to_string(ms + 1) + ",9,5,1";
    EXPECT_EQ(payByCard(), "device1" + std::to_string(ms + 2));
}

TEST_F(TopUp, ACardWhoseReplyIsLostIsPolledAndCreditedOnceToItsPayer) {
    const std::string older = "older,9," + now();
    pending() = older;
    logIn(7);
    payment().sendCard("1", "2", "VTT");
    const Request request = server.expect("paycard");
    const std::string id = request.parameter("trandId");
    EXPECT_EQ(pending(), id + ",7," + now() + ";" + older) << "Recorded before it went out";
    // The card's own request is still out, so the slot goes to the older record although the newer
    // one comes first in the text.
    tickAfter(10'000);
    expectPoll("older").reply(session(-1, "older"));
    EXPECT_THAT(server.pending(), IsEmpty()) << "Polled while it was being sent";

    request.fail();
    EXPECT_FALSE(phone.showsSpinner());
    EXPECT_FALSE(phone.dialog());
    // Any logged-in player's session can check a payment, so player 8 gets the answer for player
    // 7's card. The credit waits as a paid record until 7 logs in, and then carries id=7.
    logIn(8);
    tickAfter(10'000);
    expectPoll(id).reply(session(1, id, 50));
    EXPECT_EQ(paid(), id + ",7,50,1");
    logIn(7);
    phone.advance(kTick);
    server.expect("chargemoney?tranid=" + id + "&id=7&money=50&language=0&type=1")
        .reply(credit(1, id, 50));
    EXPECT_EQ(pending() + paid(), older);
}

// The message that went, if either did; whether the results come the other way round; whether the
// last result never comes.
struct OverlappingSms : PaymentTest, testing::WithParamInterface<std::tuple<int, bool, bool>> {};

// Two messages are under way together and a result does not say which of them it is for. One
// result of sent therefore keeps both records, and the server decides which was paid; both are
// dropped only when every result says not sent. The parameters give 3 x 2 x 2 = 12 runs.
TEST_P(OverlappingSms, AreAskedAboutUnlessNoneOfThemWent) {
    const auto [sent, isReversed, isLost] = GetParam();
    // Player 7 sends the first, player 8 the second.
    std::array<std::string, 2> ids;
    for (int i = 0; i < 2; ++i) {
        logIn(7 + i);
        ids.at(i) = sendSms(i);
    }
    tickAfter(10'000);
    EXPECT_THAT(server.pending(), IsEmpty()) << "Polled before its result";

    const std::array<int, 2> order = isReversed ? std::array{1, 0} : std::array{0, 1};
    // With sent = 1 and the order reversed, the first result is 1 and the second 0. With sent = -1
    // both are 0.
    smsResult(order[0] == sent ? 1 : 0);
    if (!isLost) smsResult(order[1] == sent ? 1 : 0);
    if (sent < 0 && !isLost) {
        EXPECT_EQ(pending(), "");
        tickAfter(10'000);
        EXPECT_THAT(server.pending(), IsEmpty());
        EXPECT_FALSE(phone.dialog());
        return;
    }
    // A result that says sent lets both be asked about at once; without it, they are held.
    if (isLost && order[0] != sent) {
        // Here the one result that came was 0 and the other is lost, so the group would stay held
        // for the rest of this run. A new run awaits no results, which frees both records for
        // polling.
        phone.kill();
        phone.startLoggedIn();
    }

    // The payment server was paid for the one that went, and failed the other.
    const std::string paidId = sent < 0 ? "" : ids.at(sent);
    std::map<std::string, std::string> credited;
    // A credit needs its payer logged in, so each player gets a turn. Three slots cover the
    // longest path for player 7: one check that drops the newer record, one that finds the older
    // paid, and one slot more for its credit.
    for (const int player : {7, 8}) {
        logIn(player);
        for (int slot = 0; slot < 3; ++slot) {
            tickAfter(10'000);
            // The waiting requests are taken out first, so that anything a reply sets off lands in
            // a fresh list and not in the one being walked.
            for (const Request& request : std::exchange(server.waiting, {})) {
                const std::string id = request.parameter("tranid");
                if (request.endpoint() == "checksession") {
                    request.reply(id == paidId ? session(1, id, 50) : session(0, id));
                } else {
                    ASSERT_EQ(request.endpoint(), "chargemoney");
                    // The insertion fails if the id is already there, which makes a second credit
                    // for the same payment an error.
                    EXPECT_TRUE(credited.emplace(id, request.parameter("id")).second);
                    request.reply(credit(1, id, 50));
                }
            }
        }
    }
    std::map<std::string, std::string> expected;
    if (sent >= 0) expected[paidId] = std::to_string(7 + sent);
    EXPECT_EQ(credited, expected);
    EXPECT_EQ(pending() + paid(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, OverlappingSms,
                         testing::Combine(testing::Values(-1, 0, 1), testing::Bool(),
                                          testing::Bool()));

TEST_F(TopUp, AMessageWhoseCallThrewIsAskedAboutAtOnceAndItsResultMayStillCome) {
    // An exception does not tell whether the message went, so the record is kept. As no result can
    // be relied on to come, it is checked on the next tick and not held back.
    java.throwingMethods = {"sendSms"};
    payment().sendSms(0);
    server.expect("getsyntax").reply(kSyntaxes);
    java.throwingMethods.clear();
    const std::string thrown = lastSmsId();
    phone.advance(kTick);
    expectPoll(thrown).reply(session(-1, thrown));

    // The result may be the first message's, so the second may have gone.
    payment().sendSms(1);
    const std::string second = lastSmsId();
    smsResult(0);
    tickAfter(10'000);
    expectPoll(second);
    EXPECT_THAT(pending(), StartsWith(second + ",7,"));
}

// The result of 0 belongs to the message of the run before, but arrives while this run awaits its
// own. Taken at its word it would remove the new record, and a message that was paid for would be
// lost. Both records must stay until the server settles them.
TEST_F(TopUp, AResultFromTheRunBeforeRemovesNoMessageOfThisOne) {
    for (const bool threw : {false, true}) {
        SCOPED_TRACE(threw ? "The run ended after a call that threw" : "The run ended awaiting it");
        if (threw) java.throwingMethods = {"sendSms"};
        sendSms(0);
        java.throwingMethods.clear();
        const std::string earlier = pending();
        phone.endApp();
        phone.startLoggedIn();
        const std::string id = sendSms(1);
        smsResult(0);
        smsResult(1);
        EXPECT_EQ(pending(), id + ",7," + now() + ";" + earlier);

        tickAfter(10'000);
        expectPoll(id).reply(session(1, id, 50));
        phone.advance(kTick);
        server.expect("chargemoney?tranid=" + id + "&id=7&money=50&language=0&type=1")
            .reply(credit(1, id, 50));
        EXPECT_EQ(pending(), earlier);

        // The earlier record is still pending, so it is cleared by hand to let the second round
        // start from nothing.
        phone.kill();
        pending().clear();
        phone.startLoggedIn();
    }
}

// Such a result must not be counted as one of the next group's, whose first message would then be
// left out of it.
TEST_F(TopUp, AResultWhileNoneIsAwaitedLeavesTheNextOverlappingMessagesToBeAskedAbout) {
    const std::pair<const char*, std::function<void()>> strayResultsAfter[] = {
        {"a call that threw",
         [&] {
             java.throwingMethods = {"sendSms"};
             sendSms(0);
             java.throwingMethods.clear();
         }},
        {"a run that ended awaiting it",
         [&] {
             sendSms(0);
             phone.endApp();
             phone.startLoggedIn();
             // A result reaches the new run once it has sent a message.
             sendSms(1);
             smsResult(1);
         }},
    };
    for (const auto& [name, strayResultAfter] : strayResultsAfter) {
        SCOPED_TRACE(name);
        strayResultAfter();
        smsResult(0);
        const std::array ids{sendSms(0), sendSms(1)};
        smsResult(1);
        smsResult(0);

        std::set<std::string> polled;
        // The second way leaves two records of its own, and the pair adds two, so four slots reach
        // them all at one check each. The reply of 0 drops a record and lets the next slot move on
        // to another. The leftovers are polled too, hence the superset.
        for (int slot = 0; slot < 4; ++slot) {
            tickAfter(10'000);
            for (const Request& request : std::exchange(server.waiting, {})) {
                const std::string id = request.parameter("tranid");
                polled.insert(id);
                request.reply(session(0, id));
            }
        }
        EXPECT_THAT(polled, IsSupersetOf(ids));

        phone.kill();
        pending().clear();
        phone.startLoggedIn();
    }
}

TEST_F(TopUp, AGroupWithAllItsResultsIsOverAndALoneMessageThatFailsAfterItIsRemoved) {
    const std::string sentAt = now();
    const std::array ids{sendSms(0), sendSms(1)};
    smsResult(1);
    smsResult(0);
    const std::string group = ids[1] + ",7," + sentAt + ";" + ids[0] + ",7," + sentAt;
    EXPECT_EQ(pending(), group);
    // The group was closed by its second result. Were it still open, this failure would be put
    // down to a group in which something was sent, and the lone record would be kept.
    sendSms(0);
    smsResult(0);
    phone.advance(kTick);
    EXPECT_FALSE(phone.dialog());
    EXPECT_EQ(pending(), group);
}

TEST_F(TopUp, ARefusalOrAMessageThatDidNotGoLeavesNothingPending) {
    const std::string earlier = payByCard();
    const std::string recorded = pending();
    phone.pressBack();
    // A card reply with status 0 or -1 is a readable refusal, so its record goes. For an SMS
    // nothing is sent unless the list can be read, and the last list fails as a whole for one
    // entry without a headnumber.
    const std::pair<std::string, std::string> cases[] = {
        {"paycard", R"({"status":0})"},
        {"paycard", R"({"status":-1})"},
        {"getsyntax", ""},
        {"getsyntax", R"({"list":null})"},
        {"getsyntax", R"({"list":[{"syntax":null,"headnumber":1}]})"},
        {"getsyntax", R"({"list":[{"syntax":"A","headnumber":1},{"syntax":"B"}]})"},
    };
    for (const auto& [endpoint, reply] : cases) {
        SCOPED_TRACE(endpoint + " answered with: " + reply);
        endpoint == "paycard" ? payment().sendCard("1", "2", "VTT") : payment().sendSms(0);
        EXPECT_TRUE(phone.showsSpinner());
        server.expect(endpoint).reply(reply);
        // An empty body counts as no reply and closes the spinner without a dialog, so there is
        // nothing to dismiss in that case.
        EXPECT_EQ(phone.shows(kSendFailed), !reply.empty());
        if (!reply.empty()) phone.pressBack();
        EXPECT_FALSE(phone.dialog());
    }
    EXPECT_EQ(java.last("sendSms"), "");
    // A missing method, unlike one that throws, proves that the message did not go. Its record is
    // removed and no result is awaited for it.
    java.missingMethods = {"sendSms"};
    payment().sendSms(1);
    server.expect("getsyntax").reply(kSyntaxes);
    EXPECT_THAT(phone.takeWarnings(), ElementsAre("Can't not find static method sendSms"));
    java.missingMethods.clear();
    // Were the one that did not go awaited, this result would not be the last of its group.
    payment().sendSms(0);
    smsResult(0);

    phone.advance(kTick);
    EXPECT_FALSE(phone.dialog());
    EXPECT_EQ(pending(), recorded);
    EXPECT_THAT(server.pending(), ElementsAre("checksession?tranid=" + earlier + "&gameid=99"));

    payment().sendSms(0);
    smsResult(1);
    EXPECT_EQ(pending(), lastSmsId() + ",7," + now() + ";" + recorded) << "Only the one that went";
    expectPoll(earlier).reply(session(-1, earlier));
    tickAfter(10'000);
    // Its result was not taken for that of the message whose method was missing.
    expectPoll(lastSmsId());
}

TEST_F(TopUp, ACardWhoseReplyCannotBeReadIsAskedAboutAndCreditedOnce) {
    // These bodies are not empty but give no usable numeric status: no JSON, JSON cut short, a
    // status in quotes, and an array. The card may have been taken, so the player sees a failure
    // while the record stays and is checked.
    for (const char* unreadable : {"<html>", R"({"status":1)", R"({"status":"1"})", "[1]"}) {
        SCOPED_TRACE(unreadable);
        payment().sendCard("1", "2", "VTT");
        const Request request = server.expect("paycard");
        const std::string id = request.parameter("trandId");
        request.reply(unreadable);
        EXPECT_TRUE(phone.shows(kSendFailed));
        phone.pressBack();

        tickAfter(10'000);
        expectPoll(id).reply(session(1, id, 50));
        phone.advance(kTick);
        server.expect("chargemoney?tranid=" + id + "&id=7&money=50&language=0&type=1")
            .reply(credit(1, id, 50));
        phone.pressBack();
        tickAfter(10'000);
        EXPECT_THAT(server.pending(), IsEmpty());
        EXPECT_EQ(pending() + paid(), "");
    }
}

TEST_F(TopUp, TheEnableCheckIsForVietnameseAndRemembersAYes) {
    payment().checkBuyvn();
    EXPECT_THAT(server.pending(), IsEmpty());

    // The first reply is a no. The second is a yes that arrives after the language has changed,
    // and must not count, which the check at the top of the third round proves. The third is
    // accepted and saved, so the next call enables payment without a request.
    for (const auto& [status, languageAtReply] :
         {std::pair{0, kVietnamese}, {1, kEnglish}, {1, kVietnamese}}) {
        EXPECT_FALSE(payment().isPaymentEnabled());
        application().language = kVietnamese;
        payment().checkBuyvn();
        application().language = languageAtReply;
        server.expect("checkenablepayment?platform=ANDROID&lang=en&gameid=99&version=3")
            .reply(engine::format(R"({"status":%d})", status));
    }
    EXPECT_TRUE(phone.settings.flag("isiapurchasevn"));
    payment().checkBuyvn();
    EXPECT_TRUE(payment().isPaymentEnabled());
    EXPECT_THAT(server.pending(), IsEmpty());
}

}  // namespace
}  // namespace test
