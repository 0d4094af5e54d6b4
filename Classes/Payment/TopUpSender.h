#pragma once

#include <string>
#include <vector>

#include "Core/RunLocal.h"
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

    TopUpSender(Ledger& ledger, TopUpPolling& polling);
    // Java may still give the results that the run awaited, or that of a call that threw, to the
    // next run in this process.
    ~TopUpSender() override;
    TopUpSender(const TopUpSender&) = delete;
    TopUpSender& operator=(const TopUpSender&) = delete;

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
    // A result that is not of this run's messages would be taken for one of a group's. It may come
    // after a call that threw, and after an earlier run of this process that ended with a result
    // awaited or after such a call. From then on, results that all say not sent remove nothing.
    bool mayHearOfOtherMessages;
    static engine::ProcessLocal<bool> earlierRunsMayAnswer;
};
