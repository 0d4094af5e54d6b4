/*
 * Keeps a second set of books on purchases and raises a test failure where the game's records
 * disagree with it. Top-ups and store calls are noted as they happen; storage writes then bring
 * records, which are checked against them, and credit requests are checked against the records.
 * Top-ups are matched by id, store purchases by buyer and worth. Events must therefore be noted in
 * the order they occur, since a record that comes before its call finds no match.
 */
#include "RandomPlayer/Accountant.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>

#include "App/Application.h"
#include "Payment/RecordList.h"
#include "Payment/StorePurchases.h"
#include "Utils/Settings.h"

namespace test {

void Accountant::noteTopUp(const std::string& id, const std::string& payer) {
    EXPECT_TRUE(topUpPayers_.emplace(id, payer).second) << "Two top-ups share the id " << id;
}

bool Accountant::isPaid(const std::string& topUpId) const {
    // The answer depends only on the id, so it stays the same across restarts. The character codes
    // of "13" add up to 49 + 51 = 100, a multiple of 4, so it is unpaid; "14" gives 101 and is
    // paid once taken.
    return taken_.contains(topUpId) && std::accumulate(topUpId.begin(), topUpId.end(), 0) % 4 != 0;
}

void Accountant::noteWrite(const engine::Store::Changes& changes, bool succeeds) {
    for (const auto& [name, text] : changes) {
        if (name == key::kPendingTopUps && succeeds) {
            // It is recorded before it goes out: whether it is paid is known later.
            for (const PendingTopUp& topUp : RecordList<PendingTopUp>(text).records()) {
                storedTopUps_.emplace(topUp.id, topUp.userId);
            }
        } else if (name == key::kUncreditedPurchases) {
            // A write carries the whole list, so the stored ids are rebuilt from it. A failed
            // write leaves the old list in storage, and the ids stay.
            if (succeeds) storedAsUncredited_.clear();
            for (const PaidPurchase& purchase : RecordList<PaidPurchase>(text).records()) {
                // Records in a failed write are checked too, as the game holds them in memory even
                // so.
                noteRecord(purchase);
                if (!succeeds) continue;
                due_.emplace(purchase.id, purchase.userId);
                storedAsUncredited_.insert(purchase.id);
            }
        }
    }
}

void Accountant::noteStoreCall(const std::string& product, const std::string& payer) {
    storeCalls_.push_back({product, payer, application().saleOff()});
    storePayers_.insert(payer);
}

void Accountant::noteRecord(const PaidPurchase& purchase) {
    SCOPED_TRACE("The record " + purchase.line());
    // The first sight of an id is kept; any later record with that id must be identical to it.
    const auto [known, isNew] = purchases_.emplace(purchase.id, purchase);
    EXPECT_EQ(known->second.line(), purchase.line());
    if (purchase.type == PaidPurchase::kStore) {
        if (isNew) noteStoreRecord(purchase);
    } else {
        EXPECT_TRUE(isPaid(purchase.id));
        EXPECT_EQ(purchase.userId, topUpPayers_[purchase.id]);
        EXPECT_EQ(purchase.coins, kTopUpCoins);
    }
}

// A new record belongs to a call of its buyer, and its coins are those of the call's product at the
// sale of the call, whenever the result came. Two calls for one product cannot be told apart, nor
// can products that two sales make worth the same. A product that nobody can buy, or a sale that
// leaves nothing, gives no coins.
void Accountant::noteStoreRecord(const PaidPurchase& purchase) {
    const auto worth = [](const StoreCall& call) {
        const StoreProduct* product = findStoreProduct(call.product);
        return product ? app::Application::withSale(product->coins, call.saleOff) : 0;
    };
    const auto isLeft = [&](const StoreCall& call) {
        return !call.isRecorded && call.payer == purchase.userId && worth(call) == purchase.coins;
    };
    if (purchase.coins == 0) {
        EXPECT_TRUE(storePayers_.contains(purchase.userId));
        // Counted only when an open call of this buyer could be worth nothing. The call is not
        // marked, because nothing tells which product it was for.
        if (std::ranges::any_of(storeCalls_, isLeft)) ++worthlessStoreRecords_;
        return;
    }
    // Of the products that it may be, one whose sales are not all recorded.
    const auto isUnrecordedSale = [this](const StoreCall& call) {
        return storeRecords_[call.product] < storeSales_[call.product];
    };
    auto call = std::ranges::find_if(
        storeCalls_, [&](const StoreCall& each) { return isLeft(each) && isUnrecordedSale(each); });
    // Without such a sale, any matching call will do; the count at the end then reports a record
    // beyond what was sold.
    if (call == storeCalls_.end()) call = std::ranges::find_if(storeCalls_, isLeft);
    // A failure leaves the function here, before the end of the list could be dereferenced.
    ASSERT_NE(call, storeCalls_.end())
        << "Its buyer has no call left for a product worth as much at the sale of the call";
    call->isRecorded = true;
    if (call->saleOff != application().saleOff()) ++storeRecordsAtAnEarlierSale_;
    if (call->shownCoins) {
        EXPECT_EQ(purchase.coins, *call->shownCoins) << "The charge screen showed another amount";
        ++storeRecordsAsShown_;
    }
    EXPECT_LE(++storeRecords_[call->product], storeSales_[call->product]) << "More than was sold";
}

// Compares totals over all products, because a worthless record is not booked under a product.
// With three sales taken and two recorded, the missing one passes only if at least one worthless
// record was counted.
void Accountant::checkStoreSalesRecorded() const {
    int unrecorded = 0;
    for (const auto& [product, taken] : storeSalesTaken_) {
        const auto recorded = storeRecords_.find(product);
        unrecorded += taken - (recorded == storeRecords_.end() ? 0 : recorded->second);
    }
    EXPECT_LE(unrecorded, worthlessStoreRecords_) << "A paid store purchase has no record";
}

void Accountant::noteCreditRequest(const std::string& id, const std::string& payer,
                                   const std::string& coins) {
    SCOPED_TRACE("The request to credit " + id);
    // Stops here for an unknown id, as the lookups below would otherwise add an empty purchase to
    // the books.
    ASSERT_TRUE(purchases_.contains(id));
    EXPECT_EQ(payer, purchases_[id].userId);
    EXPECT_EQ(coins, std::to_string(purchases_[id].coins));
    EXPECT_FALSE(receipts_.contains(id)) << "The game knows that it has been credited";
}

void Accountant::noteRestart() {
    // A receipt stays if its id is neither a top-up nor still stored as uncredited. Asking again
    // to credit such a purchase remains a failure after the restart.
    std::erase_if(receipts_, [this](const std::string& id) {
        return storedAsUncredited_.contains(id) || topUpPayers_.contains(id);
    });
}

std::optional<std::string> Accountant::someCreditor() const {
    for (const auto& [id, payer] : due_) {
        if (!credited_.contains(id)) return payer;
    }
    // A stored top-up counts even before it has a purchase record, provided that the server deems
    // it paid.
    for (const auto& [id, payer] : storedTopUps_) {
        if (isPaid(id) && !credited_.contains(id)) return payer;
    }
    return std::nullopt;
}

}  // namespace test
