#include "RandomPlayer/ModelActivity.h"

#include <algorithm>

#include "Core/MainQueue.h"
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
        owed_.push_back({[this] { reportLogin(); }});
    } else if (call.starts_with("showAdvVideo(")) {
        owed_.push_back({[this] { reportVideo(); }});
    } else if (call.starts_with("sendSms(")) {
        // Whether it leaves the phone is settled now: once it may be asked about, the payment
        // server must not change its mind.
        const Sms sms{lastWordOf(call), someResult(), dice_.oneIn(10), isLate()};
        accountant_.noteTopUp(sms.id, player);
        if (sms.result == kSent) accountant_.noteTaken(sms.id);
        if (resultComes) smsOnTheWay_.push_back(sms);
    } else if (call.starts_with("purchaseWithConsume(")) {
        const std::string product = lastWordOf(call);
        accountant_.noteStoreCall(product, player);
        ++storeCalls_;
        if (threw) ++thrownStoreCalls_;
        if (resultComes) {
            const auto give = [this, product] {
                const int result = someResult();
                const int kind = someKind();
                reportPurchase(product, result, kind);
                if (result != StorePurchases::kPurchased) return;
                accountant_.noteStoreSale(product);
                // Taken by the game just before, unless it is dropped with the process. The store
                // bridge gives these kinds to a delegate that takes nothing.
                if (kind == 0 || kind == 2) return;
                engine::postToMainAcrossRuns(
                    [this, product] { accountant_.noteStoreSaleTaken(product); });
            };
            owed_.push_back({give, isLate(), player, run_});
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
        default: return reportUnaskedPurchase(either ? text : dice_.among(kStoreProducts).id);
    }
}

// The store sells only what was ordered. A result carries no id but its product, so one that was
// not asked for would take a call whose result is still to come, and nothing could tell the two
// apart. While one is owed, only results of a kind that no call takes come unasked.
void ModelActivity::reportUnaskedPurchase(const std::string& product) {
    const int result = findStoreProduct(product) ? dice_.oneOf({0, -1, 2}) : someResult();
    if (owesStoreResult()) {
        reportPurchase(product, result, dice_.oneOf({0, 2}));
    } else {
        reportPurchase(product, result);
    }
}

void ModelActivity::reportLogin() {
    const std::string token = dice_.oneIn(4) ? spoiling::oddText(dice_) : "token";
    fromJava::onLoginFb(someResult(), "1", token, "Fan", "");
}

void ModelActivity::reportVideo() {
    fromJava::showFullDelegate(dice_.oneIn(2) ? 3 : dice_.between(-1, 8));
}

bool ModelActivity::isIdle() const {
    return std::ranges::all_of(owed_, &Owed::isLate) &&
           std::ranges::all_of(smsOnTheWay_, &Sms::isLate);
}

void ModelActivity::giveOwedResult() {
    const int choice = dice_.between(0, static_cast<int>(owed_.size() + smsOnTheWay_.size()) - 1);
    const auto isGiven = [this](const auto& owed) {
        return !owed.isLate || dice_.oneIn(kLateness);
    };
    if (choice < static_cast<int>(owed_.size())) {
        const auto owed = owed_.begin() + choice;
        if (isGiven(*owed)) give(owed);
    } else {
        const auto sms = smsOnTheWay_.begin() + (choice - static_cast<int>(owed_.size()));
        if (isGiven(*sms)) give(sms);
    }
}

void ModelActivity::givePaymentResult() {
    std::vector<int> purchases;
    for (int i = 0; i < static_cast<int>(owed_.size()); ++i) {
        if (!owed_[i].buyer.empty()) purchases.push_back(i);
    }
    const int count = static_cast<int>(purchases.size() + smsOnTheWay_.size());
    if (count == 0) return;
    const int choice = dice_.between(0, count - 1);
    if (choice < static_cast<int>(purchases.size())) {
        give(owed_.begin() + purchases[choice]);
    } else {
        give(smsOnTheWay_.begin() + (choice - static_cast<int>(purchases.size())));
    }
}

void ModelActivity::give(std::vector<Owed>::iterator owed) {
    const std::string& buyer = owed->buyer;
    if (!buyer.empty()) {
        const bool overlaps = std::ranges::any_of(
            owed_, [&](const Owed& other) { return !other.buyer.empty() && other.buyer != buyer; });
        if (overlaps) ++overlappingStoreResults_;
        if (owed->run != run_) ++storeResultsOfARunBefore_;
    }
    const auto given = std::move(owed->give);
    owed_.erase(owed);
    given();
}

void ModelActivity::give(std::vector<Sms>::iterator sms) {
    const Sms given = *sms;
    smsOnTheWay_.erase(sms);
    report(given);
}

// Java gives at most one result for each message. A result for none would be taken for that of a
// message handed over before it is run, and nothing could tell the two apart.
void ModelActivity::reportSms() {
    if (!smsOnTheWay_.empty()) report(dice_.takeFrom(smsOnTheWay_));
}

void ModelActivity::report(const Sms& sms) {
    if (sms.isLost) return;
    tell_("  Java: SMS result " + std::to_string(sms.result) + " for " + sms.id);
    fromJava::onSendSms(sms.result);
}

void ModelActivity::reportPurchase(const std::string& product, int result) {
    reportPurchase(product, result, someKind());
}

void ModelActivity::reportPurchase(const std::string& product, int result, int kind) {
    tell_("  Java: purchase result " + std::to_string(result) + " of kind " + std::to_string(kind) +
          " for " + product);
    fromJava::onPurchase(kind, result, "receipt", product);
}

}  // namespace test
