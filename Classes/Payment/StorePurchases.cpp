#include "Payment/StorePurchases.h"

#include <algorithm>
#include <iterator>

#include "App/Application.h"
#include "Payment/IAHelper.h"

namespace {

std::int64_t coinsFor(const std::string& productId) {
    const auto* product = std::ranges::find(kStoreProducts, productId, &StoreProduct::id);
    if (product == kStoreProducts.end()) return 0;
    return std::max<std::int64_t>(application().withSale(product->coins), 0);
}

}  // namespace

void StorePurchases::buy(const StoreProduct& product, const std::string& payer) {
    // A call that threw may still bring a result; one that finds no open order is this buyer's.
    lastPayer = payer;
    orders.push_back({product.id, payer});
    // An order whose call failed is not awaited: it would take the result of another.
    if (!IAHelper::purchaseWithConsume(product.id, this)) orders.pop_back();
}

void StorePurchases::onResultWithConsume(int result, const std::string& /*text1*/,
                                         const std::string& productId) {
    const std::string payer = closeOrder(productId);
    if (result != kPurchased) return;
    ledger.addIdSuccess(
        {ledger.newTransactionId(), payer, coinsFor(productId), PaidPurchase::kStore});
    crediting.onQueued();
}

// The store's flow on the screen is that of the newest order. A failure need not name its product,
// and an order left open would take a later result.
std::string StorePurchases::closeOrder(const std::string& productId) {
    if (orders.empty()) return lastPayer;
    auto order = std::ranges::find(orders.rbegin(), orders.rend(), productId, &Order::productId);
    if (order == orders.rend()) order = orders.rbegin();
    std::string payer = order->payer;
    orders.erase(std::next(order).base());
    return payer;
}
