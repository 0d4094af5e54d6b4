#include "RandomPlayer/ModelActivity.h"

#include "Helper/FromJava.h"
#include "Payment/StorePurchases.h"
#include "RandomPlayer/Spoiling.h"

namespace test {
namespace {

std::string lastWordOf(const std::string& call) {
    const std::size_t start = call.find_last_of("( ") + 1;
    return call.substr(start, call.size() - start - 1);
}

}  // namespace

void ModelActivity::accept(const std::string& call, const std::string& player, bool threw) {
    // Whether a call that threw had got as far as to give a result.
    const bool resultComes = !threw || dice_.oneIn(2);
    if (call.starts_with("getFBProfile(")) {
        owed_.emplace_back([this] { reportLogin(); });
    } else if (call.starts_with("showAdvVideo(")) {
        owed_.emplace_back([this] { reportVideo(); });
    } else if (call.starts_with("sendSms(")) {
        // Whether it leaves the phone is settled now: once it may be asked about, the payment
        // server must not change its mind.
        const Sms sms{lastWordOf(call), someResult(), dice_.oneIn(10)};
        accountant_.noteTopUp(sms.id, player);
        if (sms.result == kSent) accountant_.noteTaken(sms.id);
        if (resultComes) smsOnTheWay_.push_back(sms);
    } else if (call.starts_with("purchaseWithConsume(")) {
        const std::string product = lastWordOf(call);
        accountant_.noteStoreCall(product, player);
        if (resultComes) {
            owed_.emplace_back([this, product] {
                const int result = someResult();
                if (result == StorePurchases::kPurchased) accountant_.noteStoreSale(product);
                reportPurchase(product, result);
            });
        }
    }
}

void ModelActivity::callUnasked() {
    const std::string text = dice_.oneIn(4) ? spoiling::badUtf8(dice_) : spoiling::oddText(dice_);
    const bool either = dice_.oneIn(2);
    switch (dice_.between(0, 6)) {
        case 0: return fromJava::showHideKeyboard(either, dice_.oneOf({0, 500, -1, 1 << 30}));
        case 1: return fromJava::requestUpdateGcm(either ? text : "token");
        case 2: return fromJava::onInviteFriends(either ? text : "1|2");
        case 3: return reportLogin();
        case 4: return reportVideo();
        case 5: return reportSms();
        // The store sells only what was ordered.
        default:
            return either ? reportPurchase(text, someResult())
                          : reportPurchase(dice_.among(kStoreProducts).id, dice_.oneOf({0, -1, 2}));
    }
}

void ModelActivity::reportLogin() {
    const std::string token = dice_.oneIn(4) ? spoiling::oddText(dice_) : "token";
    fromJava::onLoginFb(someResult(), "1", token, "Fan", "");
}

void ModelActivity::reportVideo() {
    fromJava::showFullDelegate(dice_.oneIn(2) ? 3 : dice_.between(-1, 8));
}

void ModelActivity::giveOwedResult() {
    const int choice = dice_.between(0, static_cast<int>(owed_.size() + smsOnTheWay_.size()) - 1);
    if (choice < static_cast<int>(owed_.size())) {
        dice_.takeFrom(owed_)();
    } else {
        reportSms();
    }
}

// A result answers any message on its way, or none while every message has had its answer.
void ModelActivity::reportSms() {
    if (smsOnTheWay_.empty()) {
        if (!hasLostSmsResult_) fromJava::onSendSms(someResult());
        return;
    }
    const Sms sms = dice_.takeFrom(smsOnTheWay_);
    if (sms.isLost) {
        hasLostSmsResult_ = true;
    } else {
        fromJava::onSendSms(sms.result);
    }
}

void ModelActivity::reportPurchase(const std::string& product, int result) {
    const int kind = dice_.oneIn(8) ? dice_.between(-1, 4) : 1;
    fromJava::onPurchase(kind, result, "receipt", product);
}

}  // namespace test
