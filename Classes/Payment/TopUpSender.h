#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Helper/GameHelper.h"
#include "Payment/Ledger.h"
#include "Payment/Protocol.h"
#include "Payment/TopUpPolling.h"

// Sends SMS and card top-ups. Each is recorded before it goes out, with its own id and payer, so
// that neither a lost reply, the end of the app, another top-up nor another login can change them;
// it leaves the record again when it is refused or cannot go out. Lasts as long as the run; main
// thread only.
class TopUpSender : public SendSMSDelegate {
public:
    static constexpr std::size_t kSmsPackageCount = 2;

    TopUpSender(Ledger& ledger, TopUpPolling& polling) : ledger(ledger), polling(polling) {}

    void sendSms(int index, const std::string& payer);
    void sendCard(const std::string& serial, const std::string& code, const std::string& provider,
                  const std::string& payer);

    void onSendSMS(int result) override;

private:
    struct TopUp {
        std::string transId;
        std::string payer;
    };

    void handOverSms(const Syntax& package, const std::string& payer);
    void onCardReply(const TopUp& card, const char* json);

    Ledger& ledger;
    TopUpPolling& polling;
    std::vector<Syntax> syntaxes;
    // The messages handed over and not answered yet, oldest first.
    std::deque<TopUp> unconfirmedSms;
};
