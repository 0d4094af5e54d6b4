/*
 * Sends requests to a simulated server and checks what becomes of the reply: the callbacks, the
 * toast, the spinner and the stored value. A request puts the spinner up, and the owner's callback
 * hides it, reads the reply and lets acceptOrToast decide whether the value counts. The last tests
 * need no server and check how Query builds and escapes addresses.
 */
#include "Loader/DataLoader.h"

#include "Loader/Request.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

struct Sender : GameTest {
    Sender() { phone.startLoggedIn(); }

    void send(const Counted* owner, const char* endpoint) {
        request(owner, Query::game(endpoint), kShortToast, [this](const char* json) {
            Progress::hide();
            const Reply reply(json);
            // Read before the verdict: a missing or mistyped value makes the reply unreadable, and
            // acceptOrToast then refuses it, so coins keeps its old value.
            const int received = reply.integer("coins");
            if (acceptOrToast(reply, kShortToast)) coins = received;
        });
    }

    int coins = 0;
};

// The body reaches the callback as a C string, so "cut\0off" ends at "cut". An empty body is an
// error even with status 200.
TEST_F(Sender, OnlyStatus200WithABodyIsASuccess) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {200, "no json", "start no json"}, {200, "cut\0off"s, "start cut"},
        {200, "", "start error"},          {0, "", "start error"},
        {204, "{}", "start error"},        {304, "{}", "start error"},
        {500, "{}", "start error"},
    };
    for (const auto& [status, body, expected] : cases) {
        std::string trace;
        DataLoader::loadData(
            "http://host.test/a", [&] { trace += "start "; }, [&] { trace += "error"; },
            [&](const char* text) { trace += text; });
        server.expect("a").reply(body, status);
        EXPECT_EQ(trace, expected) << status;

        // Runs the same replies with empty callbacks, which must be tolerated on success as well
        // as on failure.
        DataLoader::loadData(&application(), "http://host.test/quiet", {}, {}, {});
        server.expect("quiet").reply(body, status);
    }
    EXPECT_EQ(phone.takeToast(), SeenToast{});
    EXPECT_EQ(server.connectTimeout, 15s);
}

TEST_F(Sender, ABadReplyHidesTheSpinnerIsToastedAndChangesNothing) {
    expectFailuresAreToasted(
        "coins", [&] { send(&application(), "coins"); }, 2, 2);
    const std::string cases[] = {
        R"({"status":1,"coins":5)",
        R"({"status":1.0,"coins":5})",
        R"({"coins":5})",
        R"({"status":1,"coins":2147483648})",
        R"({"status":-1,"coins":5})",
        "{\"status\":-1,\"message\":\"\xFF\"}",
        std::string(100'000, '['),
    };
    for (const std::string& body : cases) {
        send(&application(), "coins");
        server.expect("coins").reply(body);
        EXPECT_FALSE(phone.showsSpinner());
        EXPECT_EQ(phone.takeToast(), (SeenToast{kErrorText, 2})) << body.substr(0, 40);
    }
    EXPECT_EQ(coins, 0);

    // Status 0 is accepted here, while -1 above is not. succeededOrToast is stricter and takes
    // only 1.
    send(&application(), "coins");
    server.expect("coins").reply(R"({"status":0,"coins":5})");
    EXPECT_EQ(coins, 5);
}

TEST_F(Sender, WhereOnlyStatus1SucceedsAnyOtherShowsItsMessage) {
    const std::tuple<const char*, bool, SeenToast> cases[] = {
        {R"({"status":1,"message":"Done"})", true, {}},
        {R"({"status":0,"message":"Taken"})", false, {"Taken", 3}},
        {R"({"status":1})", false, {kErrorText, 2}},
    };
    for (const auto& [json, succeeds, toast] : cases) {
        // 2 is the duration of the error toast, used when the reply lacks its message; 3 is that
        // of the server's own message.
        EXPECT_EQ(succeededOrToast(Reply(json), 2, 3), succeeds);
        EXPECT_EQ(phone.takeToast(), toast);
    }
}

TEST_F(Sender, NoCallbackReachesAnOwnerThatIsGoneButItsSpinnerGoes) {
    for (const char* body : {R"({"status":1,"coins":5})", ""}) {
        // The temporary node dies at the end of this statement, so the owner is gone before the
        // reply and the hide inside send's callback does not run.
        send(Node::create().get(), "coins");
        EXPECT_TRUE(phone.showsSpinner());
        server.expect("coins").reply(body);
        EXPECT_FALSE(phone.showsSpinner());
        EXPECT_EQ(phone.takeToast(), SeenToast{});
    }
    EXPECT_EQ(coins, 0);
}

TEST_F(Sender, AReplyLeavesTheSpinnerOfAnotherRequestAlone) {
    send(Node::create().get(), "orphan");
    Progress::hide();
    request(&application(), Query::game("first"), kShortToast, [&](const char*) {
        Progress::hide();
        send(&application(), "second");
    });
    // This request finds the spinner of "first" already up. Neither the two ownerless replies nor
    // the hide in the callback of "first" may take away a spinner that is still needed, in the end
    // by "second".
    send(Node::create().get(), "joiner");
    for (const char* endpoint : {"orphan", "joiner", "first"}) {
        server.expect(endpoint).reply("{}");
        EXPECT_TRUE(phone.showsSpinner()) << endpoint;
    }
}

TEST_F(Sender, EachServiceHasItsOwnHostAndPath) {
    application().language = 1;
    EXPECT_EQ(Query::game("a").add("id", std::int64_t{1} << 40).language().url(),
              "http://game.test:7982/dadadadu/service/a?id=1099511627776&language=1");
    EXPECT_EQ(Query::payment("b").url(), "http://pay.test:7982/paymentgame/naptien/b?");
    EXPECT_EQ(Query::advertising("c").platform().deviceLanguage().url(),
              "http://ads.test:7982/MiniGame/service/c?platform=ANDROID&lang=en");
}

TEST_F(Sender, ARawValueCannotAddOrCutAParameterAndIsOtherwiseUntouched) {
    const std::pair<std::string, std::string> cases[] = {
        {"1&money=9#", "1%26money=9%23"},
        {"a b\r\n\0\x7F"s, "a%20b%0D%0A%00%7F"},
        {"é", "%C3%A9"},
        {"+84-9:_/=%41?", "+84-9:_/=%41?"},
        {"", ""},
    };
    // The b behind the value shows that nothing was cut or added. A % passes as it is, so %41 is
    // not escaped twice; addTyped, below, turns + into %2B and a space into +.
    for (const auto& [value, sent] : cases) {
        EXPECT_EQ(Query("x").add("a", value).add("b", 1).url(), "x?a=" + sent + "&b=1");
    }
    EXPECT_EQ(Query("x").addTyped("a", "1+1 & é").url(), "x?a=1%2B1+%26+%C3%A9");
}

}  // namespace
}  // namespace test
