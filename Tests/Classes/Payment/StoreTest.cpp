#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <utility>
#include <vector>

#include "Classes/Payment/PaymentTest.h"
#include "Payment/IAHelper.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

const std::string kPackage = "com.quillon.kickora.package";

enum class Made { kAwaited, kThrew, kMissing };

struct Buy {
    int payer, package;
    Made made = Made::kAwaited;
    // Else the sale stays as it is.
    std::optional<int> saleOff = std::nullopt;
};

struct StorePurchase : PaymentTest {
    // Each with its payer logged in, on the phone as it is.
    void buy(const std::vector<Buy>& buys) {
        for (const auto& [payer, package, made, saleOff] : buys) {
            if (saleOff) application().setSaleOff(*saleOff);
            if (made == Made::kThrew) java.throwingMethods = {"purchaseWithConsume"};
            if (made == Made::kMissing) java.missingMethods = {"purchaseWithConsume"};
            logIn(payer);
            payment().buyFromStore(package);
            java.throwingMethods.clear();
            java.missingMethods.clear();
        }
    }

    // Each for a package by its number, or for no product when the number is empty.
    static void giveResults(const std::vector<std::pair<int, std::string>>& results) {
        for (const auto& [result, product] : results) {
            storeResult(result, product.empty() ? "" : kPackage + product);
        }
    }

    // In a new process, with nothing paid.
    void startAfresh() {
        phone.kill();
        paid().clear();
        phone.startLoggedIn();
    }
};

TEST_F(StorePurchase, IsWorthItsPackageAtTheCurrentSale) {
    const struct {
        int saleOff;
        std::string product, coins;
    } cases[] = {
        {100, "1", "200000"}, {150, "2", "600000"},
        {50, "3", "500000"},  {std::numeric_limits<int>::max(), "3", "21474836470000"},
        {-5, "1", "0"},       {100, "9", "0"},
    };
    for (const auto& [saleOff, product, coins] : cases) {
        application().setSaleOff(saleOff);
        // A product that the store does not sell is taken for that of the open order.
        payment().buyFromStore(product == "9" ? 0 : std::stoi(product) - 1);
        storeResult(1, kPackage + product);
        const std::string id = "device1" + now();
        phone.advance(kTick);
        server.expect("chargemoney?tranid=" + id + "&id=7&money=" + coins + "&language=0&type=2")
            .reply(credit(1, id));
        phone.advance(kTick);
    }
}

TEST_F(StorePurchase, OverlappingOnesGoEachToTheAccountThatStartedIt) {
    payment().buyFromStore(1);
    storeResult(0, "");
    storeResult(1, kPackage + "2", 0);
    EXPECT_EQ(paid(), "");

    payment().buyFromStore(0);
    logIn(8);
    payment().buyFromStore(1);
    logIn(9);
    application().isLoggedIn = false;
    storeResult(1, kPackage + "2");
    storeResult(1, kPackage + "1");
    EXPECT_THAT(paid(), MatchesRegex("device1[0-9]+,7,200000,2;device1[0-9]+,8,400000,2"));
}

TEST_F(StorePurchase, AResultGoesToTheNewestOrderOfItsProductAndNeverToOneThatDidNotReachJava) {
    payment().buyFromStore(0);
    logIn(8);
    java.missingMethods = {"purchaseWithConsume"};
    payment().buyFromStore(0);
    EXPECT_THAT(phone.takeWarnings(),
                ElementsAre("Can't not find static method purchaseWithConsume"));
    java.missingMethods.clear();

    logIn(9);
    payment().buyFromStore(0);
    storeResult(1, kPackage + "1");
    payment().buyFromStore(1);
    storeResult(0, "");
    // The one result still to come is the first order's.
    storeResult(1, kPackage + "1");
    EXPECT_THAT(paid(), MatchesRegex("device1[0-9]+,7,200000,2;device1[0-9]+,9,200000,2"));
}

TEST_F(StorePurchase, AResultAfterACallThatThrewGoesToItsBuyer) {
    java.throwingMethods = {"purchaseWithConsume"};
    logIn(8);
    payment().buyFromStore(0);
    storeResult(1, kPackage + "1");
    const std::string first = "device1" + now();
    phone.advance(kTick);
    server.expect("chargemoney?tranid=" + first + "&id=8&money=200000&language=0&type=2")
        .reply(credit(1, first));
    phone.pressBack();

    java.throwingMethods.clear();
    logIn(7);
    payment().buyFromStore(0);
    storeResult(1, kPackage + "1");
    java.throwingMethods = {"purchaseWithConsume"};
    logIn(9);
    payment().buyFromStore(1);
    storeResult(1, kPackage + "2");
    EXPECT_THAT(paid(), MatchesRegex("device1[0-9]+,9,400000,2;device1[0-9]+,7,200000,2"));
}

// Newest first, and each id as "d".
std::string paidAsSeen(const std::string& paid) {
    return std::regex_replace(paid, std::regex("device1[0-9]+"), "d");
}

// A result names its product and nothing else: it belongs to a call for that product, also when
// that call threw, and never closes another product's order.
TEST_F(StorePurchase, AResultReachesTheBuyerOfACallForItsProductWhoeverBoughtSince) {
    const auto threw = Made::kThrew;
    const struct {
        const char* name;
        std::vector<Buy> buys;
        std::vector<std::pair<int, std::string>> results;
        std::string paidAfter;
    } cases[] = {
        {"the late result of a call that threw, after another buyer's own",
         {{7, 0, threw}, {8, 1}},
         {{1, "2"}, {1, "1"}},
         "d,7,200000,2;d,8,400000,2"},
        {"its result before that of an earlier order of another product",
         {{7, 0}, {8, 2, threw}},
         {{1, "3"}, {1, "1"}},
         "d,7,200000,2;d,8,1000000,2"},
        {"its failure before that of an earlier order of another product",
         {{7, 0}, {8, 2, threw}},
         {{0, "3"}, {1, "1"}},
         "d,7,200000,2"},
        {"a second result for a product whose call has had one",
         {{7, 0}, {8, 1}},
         {{1, "1"}, {1, "1"}, {1, "2"}},
         "d,8,400000,2;d,7,200000,2;d,7,200000,2"},
        {"one result for each of two thrown calls",
         {{7, 0, threw}, {8, 1, threw}, {9, 0}},
         {{1, "1"}, {1, "2"}, {1, "1"}},
         "d,7,200000,2;d,8,400000,2;d,9,200000,2"},
        {"the call that awaits its result before a newer one that threw",
         {{8, 0}, {7, 0, threw}},
         {{1, "1"}, {1, "1"}},
         "d,7,200000,2;d,8,200000,2"},
        {"no product: the newest call that awaits its result, not a newer one that threw",
         {{7, 0}, {8, 1, threw}},
         {{1, ""}, {1, "2"}},
         "d,8,400000,2;d,7,0,2"},
        {"no product and no call that awaits its result: the buyer of the last call",
         {{8, 1}, {7, 0, threw}, {9, 2, Made::kMissing}},
         {{1, "2"}, {1, ""}},
         "d,9,0,2;d,8,400000,2"},
        {"a product that no call asked for: no other product's call",
         {{7, 0}},
         {{1, "3"}, {1, "1"}},
         "d,7,200000,2"},
    };
    for (const auto& [name, buys, results, paidAfter] : cases) {
        SCOPED_TRACE(name);
        buy(buys);
        giveResults(results);
        EXPECT_EQ(paidAsSeen(paid()), paidAfter);

        phone.takeWarnings();
        startAfresh();
    }
}

// The app ends and starts again in the same process, with the store's screen open, say. The store
// has taken the payment before it reports it, so the calls of the run before are the only record.
TEST_F(StorePurchase, AResultOfTheRunBeforeReachesItsBuyer) {
    const struct {
        const char* name;
        std::vector<Buy> before, after;
        std::vector<std::pair<int, std::string>> results;
        std::string paidAfter;
    } cases[] = {
        {"before the new run buys", {{7, 0}}, {}, {{1, "1"}}, "d,7,200000,2"},
        {"after another buyer's order of another product",
         {{7, 0}},
         {{8, 1}},
         {{1, "1"}, {1, "2"}},
         "d,8,400000,2;d,7,200000,2"},
        {"its failure, which leaves the other buyer's order open",
         {{7, 0}},
         {{8, 1}, {9, 1, Made::kThrew}},
         {{0, "1"}, {1, "2"}, {1, "2"}},
         "d,9,400000,2;d,8,400000,2"},
        {"of a call that threw, after the other buyer's own",
         {{7, 2, Made::kThrew}},
         {{8, 2}},
         {{1, "3"}, {1, "3"}},
         "d,7,1000000,2;d,8,1000000,2"},
    };
    for (const auto& [name, before, after, results, paidAfter] : cases) {
        SCOPED_TRACE(name);
        buy(before);
        phone.restart();
        buy(after);
        giveResults(results);
        EXPECT_EQ(paidAsSeen(paid()), paidAfter);

        startAfresh();
    }
}

// The buyer saw the sale on the screen when they paid, and a result may come long after, when a
// new run has not yet heard of the sale, or when it has ended.
TEST_F(StorePurchase, IsWorthTheSaleAtWhichItsBuyerBought) {
    const struct {
        const char* name;
        int saleAtCall;
        std::vector<Buy> buys;
        std::function<void()> meanwhile;
        std::vector<std::pair<int, std::string>> results;
        std::string paidAfter;
    } cases[] = {
        {"the app starts again, and the result comes before the login reply",
         150,
         {{7, 0}},
         [this] { phone.restart(); },
         {{1, "1"}},
         "d,7,300000,2"},
        {"the sale ends", 150, {{7, 0}}, [this] { saleBecomes(100); }, {{1, "1"}}, "d,7,300000,2"},
        {"a sale begins", 100, {{7, 1}}, [this] { saleBecomes(150); }, {{1, "2"}}, "d,7,400000,2"},
        {"a thrown call's result after a restart into a sale, and a second for its product",
         50,
         {{7, 2, Made::kThrew}},
         [this] {
             phone.restart();
             application().setSaleOff(200);
         },
         {{1, "3"}, {1, "3"}},
         "d,7,500000,2;d,7,500000,2"},
        {"two calls at different sales, whose results come the other way round",
         100,
         {{7, 0}, {8, 1, Made::kAwaited, 150}},
         [] {},
         {{1, "2"}, {1, "1"}},
         "d,7,200000,2;d,8,600000,2"},
        {"no product: the buyer of the last call",
         150,
         {{8, 1}, {7, 0, Made::kThrew}, {9, 2, Made::kMissing}},
         [this] { saleBecomes(100); },
         {{1, "2"}, {1, ""}},
         "d,9,0,2;d,8,600000,2"},
    };
    for (const auto& [name, saleAtCall, buys, meanwhile, results, paidAfter] : cases) {
        SCOPED_TRACE(name);
        application().setSaleOff(saleAtCall);
        buy(buys);
        meanwhile();
        giveResults(results);
        EXPECT_EQ(paidAsSeen(paid()), paidAfter);

        phone.takeWarnings();
        startAfresh();
    }
}

// Were the failure to leave 7's call open, the purchase would go to it, as one that awaits its
// result, at 7's sale.
TEST_F(StorePurchase, AFailureThatNamesItsProductClosesTheCallOfThatProduct) {
    buy({{7, 0}});
    giveResults({{0, "1"}});
    buy({{8, 0, Made::kThrew, 150}});
    giveResults({{1, "1"}});
    EXPECT_EQ(paidAsSeen(paid()), "d,8,300000,2");
}

TEST_F(StorePurchase, OneOfTheRunBeforeIsCreditedWhenItsBuyerLogsIn) {
    payment().buyFromStore(0);
    phone.restart();
    storeResult(1, kPackage + "1");
    const std::string id = "device1" + now();
    logIn(8);
    phone.advance(kTick);
    EXPECT_TRUE(server.waiting.empty());

    logIn(7);
    phone.advance(kTick);
    server.expect("chargemoney?tranid=" + id + "&id=7&money=200000&language=0&type=2")
        .reply(credit(1, id));
    phone.advance(kTick);
    EXPECT_EQ(paid(), "");
}

// Java posts its result to the main thread, which may end its run first.
TEST_F(StorePurchase, AResultGivenAsTheRunEndsOrBetweenRunsIsTakenByTheNext) {
    buy({{7, 0}, {8, 1}});
    fromJava::onPurchase(1, 1, "", kPackage + "1");
    phone.endApp();
    fromJava::onPurchase(1, 1, "", kPackage + "2");
    phone.start();
    phone.advance(kTick);
    EXPECT_EQ(paidAsSeen(paid()), "d,8,400000,2;d,7,200000,2");
}

// What the calls of a process were is gone with it, and so is a result that it had not yet taken.
// Without a call, nothing falls back to a buyer.
TEST_F(StorePurchase, AResultAfterTheProcessHasEndedIsNotKnownToTheApp) {
    payment().buyFromStore(0);
    fromJava::onPurchase(1, 1, "", kPackage + "1");
    phone.kill();
    phone.startLoggedIn();
    giveResults({{1, "1"}, {1, ""}, {1, "9"}});
    EXPECT_EQ(paid(), "");
    EXPECT_THAT(phone.takeWarnings(),
                ElementsAre("A store purchase that no call of this process made is not recorded"));
}

struct Listener : IADelegate {
    explicit Listener(std::string& heard) : heard(heard) {}
    void onResult(int, const std::string&, const std::string& id) override { heard += id; }
    void onResultWithConsume(int, const std::string&, const std::string& id) override {
        heard += "(" + id + ")";
    }

    std::string& heard;
};

TEST_F(StorePurchase, TheBridgeCallsJavaAndAnswersTheLastDelegateWhileItLives) {
    std::string replaced;
    std::string heard;
    {
        Listener last(heard);
        {
            Listener first(replaced);
            IAHelper::purchase("a", &first);
            IAHelper::purchaseServer("b", "x", &first);
            IAHelper::purchaseWithConsumeServer("c", "y", &last);
            IAHelper::onPurchaseServer("z");
        }
        for (const int kind : {-1, 0, 1, 2, 3}) storeResult(1, std::to_string(kind), kind);
    }
    storeResult(1, "late");

    EXPECT_EQ(replaced, "");
    EXPECT_EQ(heard, "(-1)0(1)2(3)");
    EXPECT_THAT(java.calls, ElementsAre("purchase(a)", "purchaseServer(b, x)",
                                        "purchaseWithConsumeServer(c, y)", "onPurchaseServer(z)"));
    EXPECT_TRUE(java.lookedUp.contains(
        "com/android/vending/billing/helper/BillingHelper.purchase(Ljava/lang/String;)V"));
}

}  // namespace
}  // namespace test
