#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RandomPlayer/Accountant.h"
#include "RandomPlayer/Dice.h"

namespace test {

// The Java side. It owes one result for every login, video, SMS and purchase, and gives them in any
// order; now and then the result of a message never comes. A call that threw may still have done
// its work, and its result may still come. The result of a payment may come late, after the player
// has gone on and the game has come to rest, or in the next run of the process. All results are
// posted, as from another thread.
class ModelActivity {
public:
    // `tell` adds to the story of the run.
    ModelActivity(Dice& dice, Accountant& accountant, std::function<void(const std::string&)> tell)
        : dice_(dice), accountant_(accountant), tell_(std::move(tell)) {}

    // `call` as RecordingJava writes it down; `player` is the account that caused it.
    void accept(const std::string& call, const std::string& player, bool threw);
    // Late results may still come.
    bool isIdle() const;
    bool owesResults() const { return !owed_.empty() || !smsOnTheWay_.empty(); }
    bool owesStoreResult() const {
        return std::ranges::any_of(owed_, [](const Owed& owed) { return !owed.buyer.empty(); });
    }
    // Mostly not one that is late.
    void giveOwedResult();
    // That of a payment, if one is owed, late or not: as the run ends, say.
    void givePaymentResult();
    // The app has ended and its process goes on: only the results of payments still come, into
    // the next run.
    void dropResultsOfTheRun() {
        std::erase_if(owed_, [](const Owed& owed) { return owed.buyer.empty(); });
        ++run_;
    }
    // The process has ended too; messages that the app handed over have gone.
    void dropOwedResults() {
        owed_.clear();
        smsOnTheWay_.clear();
    }

    // Any of the seven callbacks, asked for or not.
    void callUnasked();

    // Purchase calls, and those that threw.
    int storeCalls() const { return storeCalls_; }
    int thrownStoreCalls() const { return thrownStoreCalls_; }
    // Store results given while the result of another buyer's call was still owed.
    int overlappingStoreResults() const { return overlappingStoreResults_; }
    // Store results given in a later run of the process than their call.
    int storeResultsOfARunBefore() const { return storeResultsOfARunBefore_; }

private:
    struct Owed {
        std::function<void()> give;
        bool isLate = false;
        // Of a store purchase.
        std::string buyer{};
        int run = 0;
    };
    struct Sms {
        std::string id;
        int result;
        // Then the message may or may not have left the phone, as its result says.
        bool isLost;
        bool isLate;
    };
    static constexpr int kSent = 1;
    // A late result comes at one in so many chances to come.
    static constexpr int kLateness = 40;

    void reportLogin();
    void reportVideo();
    // That of one on its way, if any.
    void reportSms();
    void report(const Sms& sms);
    void reportPurchase(const std::string& product, int result);
    void reportPurchase(const std::string& product, int result, int kind);
    void reportUnaskedPurchase(const std::string& product);
    void give(std::vector<Owed>::iterator owed);
    void give(std::vector<Sms>::iterator sms);
    int someResult() { return dice_.oneOf({1, 1, 1, 0, -1, 2}); }
    int someKind() { return dice_.oneIn(8) ? dice_.between(-1, 4) : 1; }
    bool isLate() { return dice_.oneIn(2); }

    Dice& dice_;
    Accountant& accountant_;
    std::function<void(const std::string&)> tell_;
    std::vector<Owed> owed_;
    // Those whose result is still to come.
    std::vector<Sms> smsOnTheWay_;
    int storeCalls_ = 0;
    int thrownStoreCalls_ = 0;
    int overlappingStoreResults_ = 0;
    int storeResultsOfARunBefore_ = 0;
    // Of the process, counted from the start of the test.
    int run_ = 0;
};

}  // namespace test
