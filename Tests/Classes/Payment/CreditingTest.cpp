#include "Classes/Payment/PaymentTest.h"

namespace test {
namespace {

using testing::IsEmpty;

struct Credit : PaymentTest {
    void logInWith(const std::string& records) {
        paid() = records;
        logIn(7);
        phone.advance(kTick);
    }

    Request awaitRetry() {
        tickAfter(5000);
        phone.advance(kTick);
        return server.expect("chargemoney");
    }
};

TEST_F(Credit, LoginSendsThatPlayersRecordsNewestFirst) {
    logInWith("other,8,10,2;b,7,20,2;a,7,30,1");
    server
        .expect(
            "http://game.test:7982/dadadadu/service/"
            "chargemoney?tranid=b&id=7&money=20&language=0&type=2")
        .reply(credit(1, "b", 25));
    EXPECT_EQ(java.last("trackEventFb"), "trackEventFb(ChargeMoney, UserId|7)");
    EXPECT_EQ(account().money, 1025);
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Infomation", "Thanks", "Back"}));

    phone.advance(kTick);
    EXPECT_THAT(server.pending(), IsEmpty());
    phone.advance(kTick);
    server.expect("chargemoney?tranid=a&id=7&money=30&language=0&type=1")
        .reply(R"({"status":1,"message":null,"tranid":null,"amount":null})");
    phone.advance(10);
    EXPECT_EQ(paid(), "other,8,10,2");
    EXPECT_THAT(server.pending(), IsEmpty());

    logIn(8);
    phone.advance(kTick);
    server.expect("chargemoney?tranid=other&id=8&money=10&language=0&type=2");
}

TEST_F(Credit, IsRetriedAfterFiveSecondsAndItsRefusalShownOncePerLogin) {
    logInWith("a,7,30,1");
    const std::pair<std::string, bool> cases[] = {
        {"", false}, {credit(-1, "a"), true}, {credit(-1, "a"), false}, {R"({"status":1})", false}};
    for (const auto& [reply, isShown] : cases) {
        SCOPED_TRACE(reply);
        server.expect("chargemoney").reply(reply);
        EXPECT_EQ(phone.dialog() != nullptr, isShown);
        if (isShown) phone.pressBack();
        tickAfter(4999);
        tickAfter(1);
        ASSERT_THAT(server.pending(), IsEmpty());
        phone.advance(kTick);
    }
    logIn(7);
    server.expect("chargemoney").reply(credit(-1, "a", 30));
    EXPECT_TRUE(phone.shows("Refused"));
    EXPECT_EQ(paid(), "a,7,30,1");
    EXPECT_EQ(account().money, 1000);
}

TEST_F(Credit, RecordsThatTheServerKeepsRefusingDoNotBlockTheOthers) {
    logInWith("x,7,1,2;y,7,1,2;good,7,30,2");
    std::string order;
    for (int i = 0; i < 11; ++i) {
        const Request request = i == 0 ? server.expect("chargemoney") : awaitRetry();
        const std::string id = request.parameter("tranid");
        order += id + " ";
        request.reply(id == "x" ? "" : credit(id == "good" ? 1 : -1, id));
    }
    EXPECT_EQ(order, "x x x y y y good x x x y ");
    EXPECT_EQ(paid(), "x,7,1,2;y,7,1,2");
}

TEST_F(Credit, ALateReplyLeavesTheBalanceOfANewLoginAlone) {
    for (const int player : {8, 7}) {
        phone.advance(kTick);
        logInWith("a,7,30,1");
        logIn(player);
        phone.advance(1);
        EXPECT_EQ(server.waiting.size(), 1u) << "Not sent again while it is in flight";
        server.expect("chargemoney").reply(credit(1, "a", 30));
        EXPECT_EQ(paid(), "");
        EXPECT_EQ(account().money, 1000) << player;
    }
}

TEST_F(Credit, AReplyAboutAnotherAccountsRecordLeavesTheBalanceAlone) {
    logInWith("a,7,30,1;b,8,30,1");
    server.expect("chargemoney").reply(credit(1, "b", 30));
    EXPECT_EQ(paid(), "a,7,30,1");
    EXPECT_EQ(account().money, 1000);
}

// At a high sale, a store package is worth more than an int holds.
TEST_F(Credit, AReplyWithTheCoinsOfALargeRecordSettlesIt) {
    logInWith("a,7,4294967294000,2");
    server.expect("chargemoney?tranid=a&id=7&money=4294967294000&language=0&type=2")
        .reply(R"({"status":1,"amount":4294967294000,"message":"Thanks","tranid":"a"})");
    EXPECT_EQ(paid(), "");
    EXPECT_EQ(account().money, 4294967295000);
}

TEST_F(Credit, AReplyWhileTheAppQuitsStillSettlesTheRecord) {
    logInWith("a,7,30,1");
    application().finishApp();
    server.expect("chargemoney").reply(credit(1, "a", 30));
    EXPECT_EQ(paid(), "");
}

}  // namespace
}  // namespace test
