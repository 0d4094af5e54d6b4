/*
 * Drives one status request at a time from update(): picks a stored record, asks the server, then
 * settles the record as paid or failed or leaves it for a later check. hasPending, lastCheckMs and
 * checkCount decide when the next request is due, and checkInFlight holds it back until the last
 * one is answered. The ledger keeps the records, while unconfirmed masks those whose sending is
 * still open.
 */
#include "Payment/TopUpPolling.h"

#include "App/Application.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "Payment/TopUpDialogs.h"
#include "Utils/Util.h"

namespace {

constexpr int kQuickChecks = 6;
constexpr std::int64_t kQuickIntervalMs = 10'000;
constexpr std::int64_t kSlowIntervalMs = 300'000;
constexpr std::int64_t kLifeMs = 3'600'000;

bool isOverdue(const PendingTopUp& topUp) {
    return Util::systemCurrentMilisecond() - topUp.createdMs > kLifeMs;
}

}  // namespace

void TopUpPolling::resume() {
    const auto topUps = ledger.pending().records();
    hasPending = !topUps.empty();
    if (hasPending) lastCheckMs = topUps.front().createdMs;
}

void TopUpPolling::addTransid(const std::string& transId, const std::string& userId) {
    ledger.addTransid({transId, userId, Util::systemCurrentMilisecond()});
    unconfirmed.insert(storedId(transId));
}

void TopUpPolling::confirm(const std::string& transId) {
    unconfirmed.erase(storedId(transId));
    hasPending = true;
    checkCount = 0;
}

void TopUpPolling::removeTransId(const std::string& transId) {
    unconfirmed.erase(storedId(transId));
    ledger.removeTransId(transId);
}

void TopUpPolling::update() {
    // The first six checks are due 10 s apart and later ones 5 minutes apart. confirm and onFailed
    // set the count back to 0, which brings the short interval back.
    const std::int64_t interval = checkCount < kQuickChecks ? kQuickIntervalMs : kSlowIntervalMs;
    if (!hasPending || !Util::hasElapsed(lastCheckMs, interval)) return;
    // Stamped before the in-flight test, so a tick that finds a request still open uses up its
    // interval and the next attempt waits a full one.
    lastCheckMs = Util::systemCurrentMilisecond();
    if (checkInFlight) return;
    ++checkCount;
    checkStatus();
}

void TopUpPolling::checkStatus() {
    const auto next = turns.next(pollable());
    if (!next) return;
    checkInFlight = true;
    DataLoader::loadData(
        Query::payment("checksession").add("tranid", next->id).add("gameid", kPaymentGameId).url(),
        {}, [this, asked = *next] { onNoAnswer(asked); },
        [this, asked = *next](const char* json) { onReply(asked, json); });
}

std::vector<PendingTopUp> TopUpPolling::pollable() const {
    auto topUps = ledger.pending().records();
    std::erase_if(topUps,
                  [&](const PendingTopUp& topUp) { return unconfirmed.contains(topUp.id); });
    return topUps;
}

void TopUpPolling::onReply(const PendingTopUp& asked, const char* json) {
    const auto result = getStatusBuy(json);
    if (!result) {
        onNoAnswer(asked);
        return;
    }
    checkInFlight = false;
    // The reply may name another session than the one asked about; a ledger record with that id
    // takes precedence. It is a copy, so it stays valid while the ledger is changed below.
    const PendingTopUp topUp = ledger.pending().find(result->sessionId).value_or(asked);
    // Acceptance counts only with a positive amount: an accepted reply with amount 0 ends in
    // onFailed.
    if (result->status == ResultCheck::kAccepted && result->amount > 0) {
        onPaid(topUp, *result);
    } else if (result->status == ResultCheck::kPending) {
        checkExpireTransId(topUp);
    } else {
        onFailed(topUp);
    }
}

void TopUpPolling::checkExpireTransId(const PendingTopUp& topUp) {
    if (isOverdue(topUp)) onFailed(topUp);
}

void TopUpPolling::onNoAnswer(const PendingTopUp& asked) {
    checkInFlight = false;
    // Without an answer it cannot expire, and the older ones would wait behind it for ever.
    if (isOverdue(asked)) turns.noteSetback(asked.id);
}

void TopUpPolling::onPaid(const PendingTopUp& topUp, const ResultCheck& result) {
    const std::string& tranid = result.sessionId.empty() ? topUp.id : result.sessionId;
    ledger.markPaid(topUp.id, {tranid, topUp.userId, result.amount, PaidPurchase::kTopUp});
    // Reads the ledger again after the change above, so that hasPending and lastCheckMs describe
    // the records it now holds.
    resume();
    application().onBuyVN(result.amount);
    crediting.onQueued();
    topUpDialog::closeProcessing();
}

void TopUpPolling::onFailed(const PendingTopUp& topUp) {
    ledger.removeTransId(topUp.id);
    checkCount = 0;
    resume();
    topUpDialog::showFailure();
    application().onBuyVN(0);
    topUpDialog::closeProcessing();
}
