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
            if (succeeds) storedAsUncredited_.clear();
            for (const PaidPurchase& purchase : RecordList<PaidPurchase>(text).records()) {
                noteRecord(purchase);
                if (!succeeds) continue;
                due_.emplace(purchase.id, purchase.userId);
                storedAsUncredited_.insert(purchase.id);
            }
        }
    }
}

void Accountant::noteStoreCall(const std::string& product, const std::string& payer) {
    storeCalls_.push_back({product, payer});
    storePayers_.insert(payer);
}

void Accountant::noteRecord(const PaidPurchase& purchase) {
    SCOPED_TRACE("The record " + purchase.line());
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

// A new record is written as the store's result comes, so its coins are those of its product at the
// current sale. It belongs to a call of its buyer for that product; two calls for one product
// cannot be told apart. A product that nobody can buy, or a sale that leaves nothing, gives no
// coins.
void Accountant::noteStoreRecord(const PaidPurchase& purchase) {
    if (purchase.coins == 0) {
        EXPECT_TRUE(storePayers_.contains(purchase.userId));
        const bool isAnyWorthless = std::ranges::any_of(kStoreProducts, [](const auto& product) {
            return application().withSale(product.coins) <= 0;
        });
        if (isAnyWorthless) ++worthlessStoreRecords_;
        return;
    }
    const auto* product = std::ranges::find_if(kStoreProducts, [&](const StoreProduct& each) {
        return application().withSale(each.coins) == purchase.coins;
    });
    ASSERT_NE(product, kStoreProducts.end()) << "No product is worth as much";
    const auto call = std::ranges::find_if(storeCalls_, [&](const StoreCall& each) {
        return !each.isRecorded && each.product == product->id && each.payer == purchase.userId;
    });
    ASSERT_NE(call, storeCalls_.end()) << "Its buyer has no call for " << product->id << " left";
    call->isRecorded = true;
    EXPECT_LE(++storeRecords_[product->id], storeSales_[product->id]) << "More than was sold";
}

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
    ASSERT_TRUE(purchases_.contains(id));
    EXPECT_EQ(payer, purchases_[id].userId);
    EXPECT_EQ(coins, std::to_string(purchases_[id].coins));
    EXPECT_FALSE(receipts_.contains(id)) << "The game knows that it has been credited";
}

void Accountant::noteRestart() {
    std::erase_if(receipts_, [this](const std::string& id) {
        return storedAsUncredited_.contains(id) || topUpPayers_.contains(id);
    });
}

std::optional<std::string> Accountant::someCreditor() const {
    for (const auto& [id, payer] : due_) {
        if (!credited_.contains(id)) return payer;
    }
    for (const auto& [id, payer] : storedTopUps_) {
        if (isPaid(id) && !credited_.contains(id)) return payer;
    }
    return std::nullopt;
}

}  // namespace test
