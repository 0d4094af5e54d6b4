#include "Payment/Ledger.h"

#include <algorithm>

#include "App/Application.h"
#include "Core/Log.h"
#include "Utils/Settings.h"
#include "Utils/Util.h"

namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

Ledger::~Ledger() {
    save();
}

std::string Ledger::newTransactionId() {
    const auto pendingNow = pending();
    const auto paidNow = paid();
    lastIdMs = std::max(Util::systemCurrentMilisecond(), lastIdMs + 1);
    // After the clock has been set back, an id made now may be one that an earlier run recorded.
    for (;; ++lastIdMs) {
        std::string id = application().deviceId + std::to_string(lastIdMs);
        if (!pendingNow.find(id) && !paidNow.find(id)) return id;
    }
}

RecordList<PendingTopUp> Ledger::pending() const {
    return RecordList<PendingTopUp>(read(key::kPendingTopUps));
}

RecordList<PaidPurchase> Ledger::paid() const {
    return RecordList<PaidPurchase>(read(key::kUncreditedPurchases));
}

void Ledger::addTransid(const PendingTopUp& topUp) {
    change({{key::kPendingTopUps, pending().with(topUp)}});
}

void Ledger::removeTransId(const std::string& id) {
    change({{key::kPendingTopUps, pending().without(id)}});
}

void Ledger::markPaid(const std::string& pendingId, const PaidPurchase& purchase) {
    change({{key::kHasPaid, engine::Store::flagText(true)},
            {key::kPendingTopUps, pending().without(pendingId)},
            {key::kUncreditedPurchases, paid().with(purchase)}});
}

void Ledger::addIdSuccess(const PaidPurchase& purchase) {
    change({{key::kUncreditedPurchases, paid().with(purchase)}});
}

void Ledger::removeIdSuccess(const std::string& tranid) {
    change({{key::kUncreditedPurchases, paid().without(tranid)}});
}

std::string Ledger::read(const char* key) const {
    const auto found = unsaved.find(key);
    return found == unsaved.end() ? settings().text(key) : found->second;
}

void Ledger::change(const engine::Store::Changes& changes) {
    for (const auto& [key, value] : changes) unsaved[key] = value;
    if (save() || isRetrying) return;
    engine::logWarning("The purchase records could not be stored; trying again");
    retryLater();
}

bool Ledger::save() {
    if (!unsaved.empty() && !settings().write({unsaved.begin(), unsaved.end()})) return false;
    unsaved.clear();
    return true;
}

void Ledger::retryLater() {
    isRetrying = true;
    const auto retry = [this] {
        isRetrying = false;
        if (!save()) retryLater();
    };
    application().run(engine::sequence({engine::delay(kRetrySeconds), engine::call(retry)}));
}
