#include <limits>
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

using StorePurchase = PaymentTest;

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
        application().saleOff = saleOff;
        payment().buyFromStore(0);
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

// A result names its product and nothing else: it belongs to a call for that product, also when
// that call threw, and never closes another product's order.
TEST_F(StorePurchase, AResultOfACallThatThrewReachesItsBuyerWhoeverBoughtSince) {
    struct Buy {
        int payer, package;
        bool throws;
    };
    const struct {
        const char* name;
        std::vector<Buy> buys;
        std::vector<std::pair<int, std::string>> results;
        std::string paidAfter;
    } cases[] = {
        {"its late result after another buyer's own",
         {{7, 0, true}, {8, 1, false}},
         {{1, "2"}, {1, "1"}},
         "d,7,200000,2;d,8,400000,2"},
        {"its result before that of an earlier order of another product",
         {{7, 0, false}, {8, 2, true}},
         {{1, "3"}, {1, "1"}},
         "d,7,200000,2;d,8,1000000,2"},
        {"its failure before that of an earlier order of another product",
         {{7, 0, false}, {8, 2, true}},
         {{0, "3"}, {1, "1"}},
         "d,7,200000,2"},
        {"a second result for a product whose call has had one",
         {{7, 0, false}, {8, 1, false}},
         {{1, "1"}, {1, "1"}, {1, "2"}},
         "d,8,400000,2;d,7,200000,2;d,7,200000,2"},
        {"one result for each of two thrown calls",
         {{7, 0, true}, {8, 1, true}, {9, 0, false}},
         {{1, "1"}, {1, "2"}, {1, "1"}},
         "d,7,200000,2;d,8,400000,2;d,9,200000,2"},
    };
    for (const auto& [name, buys, results, paidAfter] : cases) {
        SCOPED_TRACE(name);
        for (const auto& [payer, package, throws] : buys) {
            if (throws) java.throwingMethods = {"purchaseWithConsume"};
            logIn(payer);
            payment().buyFromStore(package);
            java.throwingMethods.clear();
        }
        for (const auto& [result, product] : results) storeResult(result, kPackage + product);
        // Newest first.
        EXPECT_EQ(std::regex_replace(paid(), std::regex("device1[0-9]+"), "d"), paidAfter);

        phone.kill();
        paid().clear();
        phone.startLoggedIn();
    }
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
