#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Payment/Crediting.h"
#include "Payment/Ledger.h"
#include "Payment/Protocol.h"
#include "Payment/Turns.h"

// Asks the payment server about the pending top-ups of every account on this device, newest first,
// until each is paid, failed or expired. Only the server's word settles one: age alone does not.
// Lasts as long as the run; main thread only.
class TopUpPolling {
public:
    TopUpPolling(Ledger& ledger, Crediting& crediting) : ledger(ledger), crediting(crediting) {}

    // Takes up the newest stored top-up, counting its interval from when it was recorded.
    void resume();
    // Records a top-up before it goes out, as its reply may be lost after the player has paid. It
    // is not polled in this run until it is confirmed or until its request has failed; a later run
    // polls it in any case.
    void addTransid(const std::string& transId, const std::string& userId);
    // The top-up went out, or may have: polls it from now on.
    void confirm(const std::string& transId);
    // The top-up was refused or never went out.
    void removeTransId(const std::string& transId);
    // Every tick.
    void update();

private:
    void checkStatus();
    std::vector<PendingTopUp> pollable() const;
    void onReply(const PendingTopUp& asked, const char* json);
    void checkExpireTransId(const PendingTopUp& topUp);
    void onNoAnswer(const PendingTopUp& asked);
    void onPaid(const PendingTopUp& topUp, const ResultCheck& result);
    void onFailed(const PendingTopUp& topUp);

    Ledger& ledger;
    Crediting& crediting;
    std::int64_t lastCheckMs = -1;
    bool hasPending = false;
    int checkCount = 0;
    bool checkInFlight = false;
    Turns turns;
    // Recorded in this run and not confirmed yet.
    std::set<std::string> unconfirmed;
};
