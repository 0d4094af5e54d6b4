#include "Payment/TopUpSender.h"

#include "App/Application.h"
#include "Base/Progress.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "ParserData/ParserJson.h"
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
    if (GameHelper::sendSms(std::to_string(package.headNumber), package.syntax + " " + sms.transId,
                            this)) {
        unconfirmedSms.push_back(sms);
    } else {
        // No result would come: as good as a failure to send.
        polling.removeTransId(sms.transId);
    }
}

// A result does not say which message it is about; they come in the order that the messages went.
void TopUpSender::onSendSMS(int result) {
    if (unconfirmedSms.empty()) return;
    const TopUp sms = unconfirmedSms.front();
    unconfirmedSms.pop_front();
    if (result == kSent) {
        polling.confirm(sms.transId);
    } else {
        polling.removeTransId(sms.transId);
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

void TopUpSender::onCardReply(const TopUp& card, const char* json) {
    if (ParserJson::getStatusSendCard(json) == ResultCheck::kAccepted) {
        topUpDialog::showProcessing();
        polling.confirm(card.transId);
    } else {
        polling.removeTransId(card.transId);
        topUpDialog::showSendFailure();
    }
}
