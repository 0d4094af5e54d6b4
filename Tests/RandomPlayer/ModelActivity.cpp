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

void ModelActivity::accept(const std::string& call, const std::string& player) {
    if (call.starts_with("getFBProfile(")) {
        owed_.emplace_back([this] { reportLogin(); });
    } else if (call.starts_with("showAdvVideo(")) {
        owed_.emplace_back([this] { reportVideo(); });
    } else if (call.starts_with("sendSms(")) {
        accountant_.noteTopUp(lastWordOf(call), player);
        accountant_.noteTaken(lastWordOf(call));
        smsOnTheWay_.push_back(lastWordOf(call));
    } else if (call.starts_with("purchaseWithConsume(")) {
        accountant_.noteStoreOrder(player);
        owed_.emplace_back([this, product = lastWordOf(call)] { reportPurchase(product); });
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
        default: return reportPurchase(either ? text : dice_.among(kStoreProducts).id);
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
    const std::string id = dice_.takeFrom(smsOnTheWay_);
    if (dice_.oneIn(10)) {
        // The message may or may not have left the phone.
        hasLostSmsResult_ = true;
        if (dice_.oneIn(2)) accountant_.noteNotSent(id);
        return;
    }
    const int result = someResult();
    if (result != 1) accountant_.noteNotSent(id);
    fromJava::onSendSms(result);
}

void ModelActivity::reportPurchase(const std::string& product) {
    const int kind = dice_.oneIn(8) ? dice_.between(-1, 4) : 1;
    fromJava::onPurchase(kind, someResult(), "receipt", product);
}

}  // namespace test
