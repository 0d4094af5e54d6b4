#pragma once

#include <string>
#include <vector>

#include "Helper/GameHelper.h"
#include "Payment/Ledger.h"
#include "Payment/Protocol.h"
#include "Payment/TopUpPolling.h"

// Sends SMS and card top-ups and hands those that went out to the polling. Each carries its own id
// and payer from the start, so neither another top-up nor another login can change them. Lasts as
// long as the run; main thread only.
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
    // The messages that may yet turn out to be sent, the likeliest owner of the next result first.
    std::vector<TopUp> unconfirmedSms;
    int awaitedSmsResults = 0;
};
