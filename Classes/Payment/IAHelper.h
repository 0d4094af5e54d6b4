#pragma once

#include <string>

#include "Core/RunLocal.h"
#include "Payment/IADelegate.h"
#include "Utils/JavaMethod.h"

// The bridge to the Java billing helper; main thread only. Every result goes to the delegate of the
// last purchase call, or to the one that listens from the start of the run. A purchase call says
// whether it reached the store; a missing method and one that threw are logged. No result follows a
// missing method; one that threw may still bring one.
class IAHelper {
public:
    // Until a purchase call names another.
    static void listen(IADelegate* delegate) { *mDelegate = delegate; }
    static Handover purchaseWithConsume(const std::string& productId, IADelegate* delegate);
    static Handover purchase(const std::string& productId, IADelegate* delegate);
    static Handover purchaseServer(const std::string& productId, const std::string& text,
                                   IADelegate* delegate);
    static Handover purchaseWithConsumeServer(const std::string& productId, const std::string& text,
                                              IADelegate* delegate);
    static void onPurchaseServer(const std::string& text);

    static void onPurchase(int kind, int result, const std::string& text1,
                           const std::string& text2);
    static void forget(const IADelegate* delegate);

private:
    static engine::RunLocal<IADelegate*> mDelegate;
};
