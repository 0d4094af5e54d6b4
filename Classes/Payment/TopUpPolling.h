#pragma once

#include <cstdint>
#include <string>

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
    // Records a top-up that has gone out, and polls it from now on.
    void addTransid(const std::string& transId, const std::string& userId);
    // Every tick.
    void update();

private:
    void checkStatus();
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
};
