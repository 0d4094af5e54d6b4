#include "Payment/StorePurchases.h"

#include <algorithm>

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
    lastPayer = payer;
    switch (IAHelper::purchaseWithConsume(product.id, this)) {
        case Handover::kHandedOver: calls.push_back({product.id, payer}); break;
        // No result can come of it; were it awaited, it would take the result of another.
        case Handover::kNotMade: break;
        case Handover::kUncertain: calls.push_back({product.id, payer, false}); break;
    }
}

void StorePurchases::onResultWithConsume(int result, const std::string& /*text1*/,
                                         const std::string& productId) {
    const std::string payer = closeCall(productId);
    if (result != kPurchased) return;
    ledger.addIdSuccess(
        {ledger.newTransactionId(), payer, coinsFor(productId), PaidPurchase::kStore});
    crediting.onQueued();
}

// A result, a failure too, belongs to a call for its product: the newest that awaits its result,
// else the newest that threw, each once. It never closes a call for another product, whose own
// result would then lose its buyer. Only a result for a product that no call of this run asked for
// is taken for the store's flow on the screen, that of the newest call that awaits its result: a
// failure need not name its product, and a call left open would take a later result.
std::string StorePurchases::closeCall(const std::string& productId) {
    const auto newest = [this](auto isIt) {
        const auto found = std::ranges::find_if(calls.rbegin(), calls.rend(), isIt);
        return found == calls.rend() ? nullptr : &*found;
    };
    const auto isAwaited = [](const Call& call) { return call.awaitsResult && !call.hasResult; };
    const auto isForProduct = [&](const Call& call) { return call.productId == productId; };

    Call* call = newest([&](const Call& c) { return isForProduct(c) && isAwaited(c); });
    if (!call) call = newest([&](const Call& c) { return isForProduct(c) && !c.hasResult; });
    // Another result for a product whose calls have all had theirs.
    if (!call) call = newest(isForProduct);
    if (!call) call = newest(isAwaited);
    if (!call) return lastPayer;
    call->hasResult = true;
    return call->payer;
}
