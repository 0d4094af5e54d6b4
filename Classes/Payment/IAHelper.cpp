#include "Payment/IAHelper.h"

namespace {

constexpr const char* kClass = "com/android/vending/billing/helper/BillingHelper";

// The kinds of result for a product that is kept; every other kind is for one that is consumed.
constexpr int kKept = 0;
constexpr int kKeptByServer = 2;

}  // namespace

engine::RunLocal<IADelegate*> IAHelper::mDelegate;

Handover IAHelper::purchaseWithConsume(const std::string& productId, IADelegate* delegate) {
    *mDelegate = delegate;
    return JavaMethod{kClass, "purchaseWithConsume"}.handOver({productId});
}

Handover IAHelper::purchase(const std::string& productId, IADelegate* delegate) {
    *mDelegate = delegate;
    return JavaMethod{kClass, "purchase"}.handOver({productId});
}

Handover IAHelper::purchaseServer(const std::string& productId, const std::string& text,
                                  IADelegate* delegate) {
    *mDelegate = delegate;
    return JavaMethod{kClass, "purchaseServer"}.handOver({productId, text});
}

Handover IAHelper::purchaseWithConsumeServer(const std::string& productId, const std::string& text,
                                             IADelegate* delegate) {
    *mDelegate = delegate;
    return JavaMethod{kClass, "purchaseWithConsumeServer"}.handOver({productId, text});
}

void IAHelper::onPurchaseServer(const std::string& text) {
    JavaMethod{kClass, "onPurchaseServer"}.call({text});
}

void IAHelper::onPurchase(int kind, int result, const std::string& text1,
                          const std::string& text2) {
    IADelegate* delegate = *mDelegate;
    if (!delegate) return;
    if (kind == kKept || kind == kKeptByServer) {
        delegate->onResult(result, text1, text2);
    } else {
        delegate->onResultWithConsume(result, text1, text2);
    }
}

void IAHelper::forget(const IADelegate* delegate) {
    if (mDelegate.exists() && *mDelegate == delegate) *mDelegate = nullptr;
}
