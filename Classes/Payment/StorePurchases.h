#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/RunLocal.h"
#include "Payment/Crediting.h"
#include "Payment/IADelegate.h"
#include "Payment/Ledger.h"

struct StoreProduct {
    const char* id;
    const char* price;
    int coins;
};

inline constexpr std::array<StoreProduct, 3> kStoreProducts{{
    {"com.quillon.kickora.package1", "0.99$", 200'000},
    {"com.quillon.kickora.package2", "1.99$", 400'000},
    {"com.quillon.kickora.package3", "4.99$", 1'000'000},
}};

// Null for a product that the store does not sell.
inline const StoreProduct* findStoreProduct(const std::string& id) {
    const auto* product = std::ranges::find(kStoreProducts, id, &StoreProduct::id);
    return product == kStoreProducts.end() ? nullptr : product;
}

// Buys from the store and queues what it reports as bought, for the account that ordered it, at the
// sale that was shown when it ordered. It takes the store's results from the start of the run. A
// result may come long after the charge screen has been closed, and after the app has ended and
// started again in the same process, so what it knows of the calls lasts as long as the process. A
// result carries no id but its product, so two calls for one product cannot be told apart. Main
// thread only.
class StorePurchases : public IADelegate {
public:
    StorePurchases(Ledger& ledger, Crediting& crediting);

    void buy(const StoreProduct& product, const std::string& payer);
    void onResultWithConsume(int result, const std::string& text1,
                             const std::string& productId) override;

private:
    struct Buyer {
        std::string payer;
        // The percentage of their face value that the coins were worth at the call.
        int saleOff = 0;
    };
    struct Call {
        std::string productId;
        Buyer buyer;
        // Otherwise it threw: no result is awaited, but one may still come.
        bool awaitsResult = true;
        bool hasResult = false;
    };
    struct Calls {
        // Those of every run of the process that reached the store or threw, oldest first.
        std::vector<Call> made;
        // Of the last purchase call, whatever became of it: the buyer of a result that finds no
        // call. No one has bought while the payer is empty.
        Buyer last;
    };

    // Gives the buyer, if there is one.
    std::optional<Buyer> closeCall(const std::string& productId);

    Ledger& ledger;
    Crediting& crediting;
    static engine::ProcessLocal<Calls> calls;
};
