#pragma once

#include <string>
#include <vector>

#include "Helper/GameHelper.h"
#include "Payment/Ledger.h"
#include "Payment/Protocol.h"
#include "Payment/TopUpPolling.h"

// Sends SMS and card top-ups. Each is recorded before it goes out, with its own id and payer, so
// that neither a lost reply, the end of the app, another top-up nor another login can change them.
// It leaves the record again only when it is certain that nothing was paid; whatever may have been
// paid is left to the polling. Lasts as long as the run; main thread only.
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

    // Messages that overlap, each handed to Java while another still awaited its result. A result
    // does not say which message it is about, so it is taken as being about the group.
    struct SmsGroup {
        // Those still held back from the polling.
        std::vector<std::string> held;
        int resultsAwaited = 0;
        bool anySent = false;
    };

    void handOverSms(const Syntax& package, const std::string& payer);
    void onCardReply(const TopUp& card, const char* json);

    Ledger& ledger;
    TopUpPolling& polling;
    std::vector<Syntax> syntaxes;
    SmsGroup smsGroup;
    // A message whose call threw may still bring a result, which would be taken for one of a
    // group's. From then on in this run, results that all say not sent remove nothing.
    bool mayHearOfAThrownSms = false;
};
