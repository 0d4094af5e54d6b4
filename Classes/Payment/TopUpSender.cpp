#include "Payment/TopUpSender.h"

#include <algorithm>

#include "App/Application.h"
#include "Base/Progress.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "ParserData/ParserJson.h"
#include "Payment/TopUpDialogs.h"

namespace {

void askBehindSpinner(const Query& query, const DataLoader::ReplyCallback& onReply) {
    DataLoader::loadData(
        query.url(), [] { Progress::show(true); }, Progress::hide,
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
    askBehindSpinner(Query::payment("getsyntax"), [this, index, payer](const char* json) {
        syntaxes = getListSyntax(json);
        if (syntaxes.size() >= kSmsPackageCount) {
            handOverSms(syntaxes[index], payer);
        } else {
            topUpDialog::showSendFailure();
        }
    });
}

void TopUpSender::handOverSms(const Syntax& package, const std::string& payer) {
    const std::string transId = ledger.newTransactionId();
    unconfirmedSms.push_back({transId, payer});
    ++awaitedSmsResults;
    GameHelper::sendSms(std::to_string(package.headNumber), package.syntax + " " + transId, this);
}

// A result does not say which message it is about. So where messages overlap, one success records
// them all and leaves it to the payment server: one that never went out merely expires.
void TopUpSender::onSendSMS(int result) {
    if (awaitedSmsResults == 0) return;
    --awaitedSmsResults;
    if (result == kSent) {
        // The one recorded last is polled first.
        for (; !unconfirmedSms.empty(); unconfirmedSms.pop_back()) {
            polling.addTransid(unconfirmedSms.back().transId, unconfirmedSms.back().payer);
        }
    } else if (awaitedSmsResults == 0) {
        unconfirmedSms.clear();
    } else if (!unconfirmedSms.empty()) {
        std::rotate(unconfirmedSms.begin(), unconfirmedSms.begin() + 1, unconfirmedSms.end());
    }
}

void TopUpSender::sendCard(const std::string& serial, const std::string& code,
                           const std::string& provider, const std::string& payer) {
    const TopUp card{ledger.newTransactionId(), payer};
    const Query query = Query::payment("paycard")
                            .add("deviceid", application().deviceId)
                            .add("trandId", card.transId)
                            .add("cardSeri", serial)
                            .add("provider", provider)
                            .add("cardCode", code)
                            .add("gameid", kPaymentGameId);
    askBehindSpinner(query, [this, card](const char* json) { onCardReply(card, json); });
}

void TopUpSender::onCardReply(const TopUp& card, const char* json) {
    if (ParserJson::getStatusSendCard(json) == ResultCheck::kAccepted) {
        polling.addTransid(card.transId, card.payer);
        topUpDialog::showProcessing();
    } else {
        topUpDialog::showSendFailure();
    }
}
