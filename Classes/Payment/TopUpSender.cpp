#include "Payment/TopUpSender.h"

#include <utility>

#include "App/Application.h"
#include "Base/Progress.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "Payment/TopUpDialogs.h"

namespace {

void askBehindSpinner(const Query& query, const DataLoader::ReplyCallback& onReply,
                      const DataLoader::Callback& onError) {
    DataLoader::loadData(
        query.url(), [] { Progress::show(true); },
        [onError] {
            Progress::hide();
            onError();
        },
        [onReply](const char* json) {
            Progress::hide();
            onReply(json);
        });
}

}  // namespace

engine::ProcessLocal<bool> TopUpSender::earlierRunsMayAnswer;

TopUpSender::TopUpSender(Ledger& ledger, TopUpPolling& polling)
    : ledger(ledger), polling(polling), mayHearOfOtherMessages(*earlierRunsMayAnswer) {}

TopUpSender::~TopUpSender() {
    *earlierRunsMayAnswer = mayHearOfOtherMessages || smsGroup.resultsAwaited > 0;
}

void TopUpSender::sendSms(int index, const std::string& payer) {
    if (syntaxes.size() >= kSmsPackageCount) {
        handOverSms(syntaxes[index], payer);
        return;
    }
    const auto onSyntaxes = [this, index, payer](const char* json) {
        syntaxes = getListSyntax(json);
        if (syntaxes.size() >= kSmsPackageCount) {
            handOverSms(syntaxes[index], payer);
        } else {
            topUpDialog::showSendFailure();
        }
    };
    askBehindSpinner(Query::payment("getsyntax"), onSyntaxes, [] {});
}

// The message may leave the phone even when the app ends before its result comes, so it is
// recorded first.
void TopUpSender::handOverSms(const Syntax& package, const std::string& payer) {
    const TopUp sms{ledger.newTransactionId(), payer};
    polling.addTransid(sms.transId, sms.payer);
    const std::string body = package.syntax + " " + sms.transId;
    switch (GameHelper::sendSms(std::to_string(package.headNumber), body, this)) {
        case Handover::kHandedOver:
            if (smsGroup.resultsAwaited == 0) smsGroup = {};
            smsGroup.held.push_back(sms.transId);
            ++smsGroup.resultsAwaited;
            break;
        case Handover::kNotMade: polling.removeTransId(sms.transId); break;
        case Handover::kUncertain:
            polling.confirm(sms.transId);
            mayHearOfOtherMessages = true;
            break;
    }
}

// A message that went makes every message of its group one that may have gone. The group is
// removed only when all of its results are in and none of them says sent. A result that never
// comes leaves the group held until the next start, which polls every record. A result while none
// is awaited is not of this run's messages, and must not be counted as one of the next group's.
void TopUpSender::onSendSMS(int result) {
    if (smsGroup.resultsAwaited == 0) return;
    --smsGroup.resultsAwaited;
    smsGroup.anySent = smsGroup.anySent || result == kSent;
    if (result != kSent && smsGroup.resultsAwaited > 0) return;
    for (const std::string& transId : std::exchange(smsGroup.held, {})) {
        if (smsGroup.anySent || mayHearOfOtherMessages) {
            polling.confirm(transId);
        } else {
            polling.removeTransId(transId);
        }
    }
}

// The payment server may take the card and its reply be lost, so the card is recorded first.
void TopUpSender::sendCard(const std::string& serial, const std::string& code,
                           const std::string& provider, const std::string& payer) {
    const TopUp card{ledger.newTransactionId(), payer};
    polling.addTransid(card.transId, card.payer);
    const Query query = Query::payment("paycard")
                            .add("deviceid", application().deviceId)
                            .add("trandId", card.transId)
                            .add("cardSeri", serial)
                            .add("provider", provider)
                            .add("cardCode", code)
                            .add("gameid", kPaymentGameId);
    askBehindSpinner(
        query, [this, card](const char* json) { onCardReply(card, json); },
        [this, card] { polling.confirm(card.transId); });
}

// Only a refusal that can be read says that the card was not taken; an unreadable reply says no
// more than a failed request.
void TopUpSender::onCardReply(const TopUp& card, const char* json) {
    const auto status = getStatusSendCard(json);
    if (status == ResultCheck::kAccepted) {
        topUpDialog::showProcessing();
    } else {
        topUpDialog::showSendFailure();
    }
    const bool isRefused = status && *status != ResultCheck::kAccepted;
    if (isRefused) {
        polling.removeTransId(card.transId);
    } else {
        polling.confirm(card.transId);
    }
}
