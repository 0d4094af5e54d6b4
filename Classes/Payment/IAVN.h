#pragma once

#include <string>

#include "Core/RunLocal.h"
#include "Payment/Crediting.h"
#include "Payment/Ledger.h"
#include "Payment/StorePurchases.h"
#include "Payment/TopUpPolling.h"
#include "Payment/TopUpSender.h"

// The payment layer. A purchase that it has recorded reaches the account that started it, whatever
// happens to the app or the network:
//
//     TopUpSender -> pending list -> TopUpPolling -> paid list -> Crediting -> game server
//                                  StorePurchases ->
//
// Made as the app starts and kept until the run ends; main thread only.
class IAVN {
public:
    static IAVN* getInstance() { return &*mInstance; }

    // A player has logged in; what earlier logins and runs left unfinished is taken up.
    void onFinisSplash(const std::string& accountId);
    // Every tick while a player is logged in.
    void update(float dt);

    // The index is that of an SMS package or of kStoreProducts.
    void sendSms(int index) { sender.sendSms(index, userId); }
    void sendCard(const std::string& serial, const std::string& code, const std::string& provider) {
        sender.sendCard(serial, code, provider, userId);
    }
    void buyFromStore(int index) { store.buy(kStoreProducts[index], userId); }

    // Finds out whether SMS and card top-ups are enabled, when the interface is Vietnamese.
    void checkBuyvn();
    bool isPaymentEnabled() const { return paymentEnabled; }

private:
    void onEnableReply(const char* json);

    static engine::RunLocal<IAVN> mInstance;

    bool paymentEnabled = false;
    std::string userId;
    Ledger ledger;
    Crediting crediting{ledger};
    TopUpPolling polling{ledger, crediting};
    TopUpSender sender{ledger, polling};
    StorePurchases store{ledger, crediting};
};
