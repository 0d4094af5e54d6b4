#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Payment/RecordList.h"
#include "Services/Store.h"

// The two stored lists, which hold every purchase between the player's payment and the game
// server's credit. A change always takes effect. When it cannot be written it is logged, kept in
// memory and tried again every second, whether or not anyone is logged in; what is written is then
// the latest state of both lists, so the store never holds half of a change. Main thread only.
class Ledger {
public:
    Ledger() = default;
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // The device id and the time. It differs from every id made before in this run and from every
    // id in the lists, so two made in one millisecond, or after the clock was set back, differ.
    std::string newTransactionId();

    RecordList<PendingTopUp> pending() const;
    RecordList<PaidPurchase> paid() const;

    void addTransid(const PendingTopUp& topUp);
    void removeTransId(const std::string& id);
    // Replaces a pending top-up with the purchase that it has become.
    void markPaid(const std::string& pendingId, const PaidPurchase& purchase);
    void addIdSuccess(const PaidPurchase& purchase);
    void removeIdSuccess(const std::string& tranid);

private:
    std::string read(const char* key) const;
    void change(const engine::Store::Changes& changes);
    bool save();
    void retryLater();

    std::map<std::string, std::string> unsaved;
    bool isRetrying = false;
    std::int64_t lastIdMs = 0;
};
