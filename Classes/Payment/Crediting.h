#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Payment/Ledger.h"
#include "Payment/Turns.h"

// Sends the logged-in player's paid purchases to the game server, one at a time, until it has
// accepted each. A purchase leaves the ledger only then, so the server may see an id again and must
// credit it once. Lasts as long as the run; main thread only.
class Crediting {
public:
    explicit Crediting(Ledger& ledger) : ledger(ledger) {}

    void onLogin(const std::string& player);
    // The ledger has a new purchase.
    void onQueued();
    // Every tick.
    void sendSuc();

private:
    enum class State { Idle, Ready, Sending, Waiting };

    void getIdSuccess();
    void send();
    void onReply(const char* json);
    void onNotCredited();
    void showInBalance(const std::string& payer, std::int64_t amount) const;

    Ledger& ledger;
    std::string userId;
    State chargeState = State::Idle;
    PaidPurchase charge;
    std::int64_t lastChargeMs = 0;
    Turns turns;
    // The ids whose refusal has been shown in this login.
    std::set<std::string> shownRefusals;
    bool hasLoggedInSinceSend = false;
};
