#include "RandomPlayer/Accountant.h"

#include <gtest/gtest.h>
#include <numeric>

#include "Payment/RecordList.h"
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

void Accountant::noteRecord(const PaidPurchase& purchase) {
    SCOPED_TRACE("The record " + purchase.line());
    EXPECT_EQ(purchases_.emplace(purchase.id, purchase).first->second.line(), purchase.line());
    if (purchase.type == PaidPurchase::kStore) {
        EXPECT_TRUE(storePayers_.contains(purchase.userId));
    } else {
        EXPECT_TRUE(isPaid(purchase.id));
        EXPECT_EQ(purchase.userId, topUpPayers_[purchase.id]);
        EXPECT_EQ(purchase.coins, kTopUpCoins);
    }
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
