#include "Payment/StorePurchases.h"

#include <algorithm>

#include "App/Application.h"
#include "Core/Log.h"
#include "Payment/IAHelper.h"

namespace {

std::int64_t coinsFor(const std::string& productId, int saleOff) {
    const StoreProduct* product = findStoreProduct(productId);
    return product ? app::Application::withSale(product->coins, saleOff) : 0;
}

}  // namespace

engine::ProcessLocal<StorePurchases::Calls> StorePurchases::calls;

StorePurchases::StorePurchases(Ledger& ledger, Crediting& crediting)
    : ledger(ledger), crediting(crediting) {
    // A result of a call that an earlier run made may come at once.
    IAHelper::listen(this);
}

void StorePurchases::buy(const StoreProduct& product, const std::string& payer) {
    // Whenever its result comes, it is worth what the screen showed.
    const Buyer buyer{payer, application().saleOff()};
    calls->last = buyer;
    switch (IAHelper::purchaseWithConsume(product.id, this)) {
        case Handover::kHandedOver: calls->made.push_back({product.id, buyer}); break;
        // No result can come of it; were it awaited, it would take the result of another.
        case Handover::kNotMade: break;
        case Handover::kUncertain: calls->made.push_back({product.id, buyer, false}); break;
    }
}

void StorePurchases::onResultWithConsume(int result, const std::string& /*text1*/,
                                         const std::string& productId) {
    const std::optional<Buyer> buyer = closeCall(productId);
    if (result != kPurchased) return;
    if (!buyer) {
        // Its call was made by an earlier process, and what was known of it ended there.
        if (findStoreProduct(productId)) {
            engine::logWarning(
                "A store purchase that no call of this process made is not recorded");
        }
        return;
    }
    ledger.addIdSuccess({ledger.newTransactionId(), buyer->payer,
                         coinsFor(productId, buyer->saleOff), PaidPurchase::kStore});
    crediting.onQueued();
}

// A result, a failure too, belongs to a call for its product: the newest that awaits its result,
// else the newest that threw, each once; a further one goes to the newest call for the product. It
// never closes a call for another product, whose own result would then lose its buyer. Only a
// result for no product, or for one that the store does not sell, is taken for the store's flow on
// the screen, that of the newest call that awaits its result: a failure need not name its product,
// and a call left open would take a later result.
std::optional<StorePurchases::Buyer> StorePurchases::closeCall(const std::string& productId) {
    std::vector<Call>& made = calls->made;
    const auto newest = [&made](auto isIt) {
        const auto found = std::ranges::find_if(made.rbegin(), made.rend(), isIt);
        return found == made.rend() ? nullptr : &*found;
    };
    const auto isAwaited = [](const Call& call) { return call.awaitsResult && !call.hasResult; };
    const auto isForProduct = [&](const Call& call) { return call.productId == productId; };

    Call* call = newest([&](const Call& c) { return isForProduct(c) && isAwaited(c); });
    if (!call) call = newest([&](const Call& c) { return isForProduct(c) && !c.hasResult; });
    if (!call) call = newest(isForProduct);
    if (!call && findStoreProduct(productId)) return std::nullopt;
    if (!call) call = newest(isAwaited);
    if (call) {
        call->hasResult = true;
        return call->buyer;
    }
    if (calls->last.payer.empty()) return std::nullopt;
    return calls->last;
}
