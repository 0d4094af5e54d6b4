#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Payment/Records.h"
#include "Services/Store.h"

namespace test {

// Keeps its own books on every purchase, from what the game sends and stores, and fails the test
// when the game's books differ. It lasts across restarts.
class Accountant {
public:
    static constexpr int kTopUpCoins = 100'000;

    void noteTopUp(const std::string& id, const std::string& payer);
    // The payment server has the card, or the message has left the phone.
    void noteTaken(const std::string& id) { taken_.insert(id); }
    // A purchase call, whether it reached the store or threw. It is made at the sale that the game
    // holds, and shows on the charge screen, at the moment.
    void noteStoreCall(const std::string& product, const std::string& payer);
    // The amount that the charge screen showed for the product of the last call as it was made.
    void noteShownCoins(std::int64_t coins) { storeCalls_.back().shownCoins = coins; }
    // The store says that it has sold the product.
    void noteStoreSale(const std::string& product) { ++storeSales_[product]; }
    // The game has taken such a result, of a kind that brings coins.
    void noteStoreSaleTaken(const std::string& product) { ++storeSalesTaken_[product]; }
    // At rest: each sale that the game has taken has its record.
    void checkStoreSalesRecorded() const;
    // What the payment server makes of a top-up: only one that it has taken can be paid, and it
    // never changes its mind.
    bool isPaid(const std::string& topUpId) const;

    void noteWrite(const engine::Store::Changes& changes, bool succeeds);
    void noteCreditRequest(const std::string& id, const std::string& payer,
                           const std::string& coins);
    // The server credits an id once, however often it is asked.
    void credit(const std::string& id) { credited_.insert(id); }
    // The game has been told so.
    void noteReceipt(const std::string& id) { receipts_.insert(id); }
    // A receipt whose record could not be struck out is forgotten with the run.
    void noteRestart();

    // Someone who has paid for a stored purchase that has not been credited.
    std::optional<std::string> someCreditor() const;
    std::size_t creditedCount() const { return credited_.size(); }
    // Store records whose sale had changed since their call.
    int storeRecordsAtAnEarlierSale() const { return storeRecordsAtAnEarlierSale_; }
    // Store records whose call's amount was seen on the charge screen.
    int storeRecordsAsShown() const { return storeRecordsAsShown_; }

private:
    void noteRecord(const PaidPurchase& purchase);
    void noteStoreRecord(const PaidPurchase& purchase);

    std::map<std::string, std::string> topUpPayers_;
    std::set<std::string> taken_;
    // The payer of every top-up that has reached the storage as pending.
    std::map<std::string, std::string> storedTopUps_;
    struct StoreCall {
        std::string product, payer;
        int saleOff;
        std::optional<std::int64_t> shownCoins{};
        // By a record of the purchase.
        bool isRecorded = false;
    };
    std::vector<StoreCall> storeCalls_;
    std::set<std::string> storePayers_;
    std::map<std::string, int> storeSales_;
    std::map<std::string, int> storeSalesTaken_;
    std::map<std::string, int> storeRecords_;
    // Written while a sale left a product worth nothing, so that the product cannot be told.
    int worthlessStoreRecords_ = 0;
    int storeRecordsAtAnEarlierSale_ = 0;
    int storeRecordsAsShown_ = 0;
    std::map<std::string, PaidPurchase> purchases_;
    // The payer of every paid id that has reached the storage.
    std::map<std::string, std::string> due_;
    std::set<std::string> storedAsUncredited_;
    std::set<std::string> credited_;
    std::set<std::string> receipts_;
};

}  // namespace test
