#pragma once

#include <functional>
#include <string>
#include <vector>

#include "RandomPlayer/Accountant.h"
#include "RandomPlayer/Dice.h"

namespace test {

// The Java side. It owes one result for every login, video, SMS and purchase, and gives them in any
// order; now and then the result of a message never comes. A call that threw may still have done
// its work, and its result may still come. All results are posted, as from another thread.
class ModelActivity {
public:
    ModelActivity(Dice& dice, Accountant& accountant) : dice_(dice), accountant_(accountant) {}

    // `call` as RecordingJava writes it down; `player` is the account that caused it.
    void accept(const std::string& call, const std::string& player, bool threw);
    bool isIdle() const { return owed_.empty() && smsOnTheWay_.empty(); }
    void giveOwedResult();
    // The app has ended and its process goes on: only the results of messages still come, into the
    // next run.
    void dropResultsOfTheRun() { owed_.clear(); }
    // The process has ended too; messages that the app handed over have gone.
    void dropOwedResults() {
        owed_.clear();
        smsOnTheWay_.clear();
        hasLostSmsResult_ = false;
    }

    // Any of the seven callbacks, asked for or not.
    void callUnasked();

private:
    void reportLogin();
    void reportVideo();
    void reportSms();
    void reportPurchase(const std::string& product, int result);
    int someResult() { return dice_.oneOf({1, 1, 1, 0, -1, 2}); }

    Dice& dice_;
    Accountant& accountant_;
    std::vector<std::function<void()>> owed_;
    struct Sms {
        std::string id;
        int result;
        // Then the message may or may not have left the phone, as its result says.
        bool isLost;
    };
    static constexpr int kSent = 1;

    // Those whose result is still to come.
    std::vector<Sms> smsOnTheWay_;
    // In this process. A result for no message could then be taken for the one that never came.
    bool hasLostSmsResult_ = false;
};

}  // namespace test
