#pragma once

#include <string>

#include "Core/RunLocal.h"
#include "Payment/IADelegate.h"

// The bridge to the Java billing helper; main thread only. Every result goes to the delegate of the
// last purchase call. A purchase call gives false when its Java method is missing or threw; that is
// logged. No result follows a missing method; one that threw may still bring one.
class IAHelper {
public:
    static bool purchaseWithConsume(const std::string& productId, IADelegate* delegate);
    static bool purchase(const std::string& productId, IADelegate* delegate);
    static bool purchaseServer(const std::string& productId, const std::string& text,
                               IADelegate* delegate);
    static bool purchaseWithConsumeServer(const std::string& productId, const std::string& text,
                                          IADelegate* delegate);
    static void onPurchaseServer(const std::string& text);

    static void onPurchase(int kind, int result, const std::string& text1,
                           const std::string& text2);
    static void forget(const IADelegate* delegate);

private:
    static engine::RunLocal<IADelegate*> mDelegate;
};
