#include "Payment/IAVN.h"

#include "App/Application.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "ParserData/ParserJson.h"
#include "Res/Res.h"
#include "Utils/Settings.h"

engine::RunLocal<IAVN> IAVN::mInstance;

void IAVN::onFinisSplash(const std::string& accountId) {
    userId = accountId;
    polling.resume();
    crediting.onLogin(userId);
}

void IAVN::update(float /*dt*/) {
    polling.update();
    crediting.sendSuc();
}

void IAVN::checkBuyvn() {
    if (application().language != kVietnamese) return;
    paymentEnabled = settings().flag(key::kLocalTopUpsEnabled);
    if (paymentEnabled) return;
    const Query query = Query::payment("checkenablepayment")
                            .platform()
                            .deviceLanguage()
                            .add("gameid", kPaymentGameId)
                            .add("version", Query::kVersion);
    DataLoader::loadData(query.url(), {}, {}, [this](const char* json) { onEnableReply(json); });
}

void IAVN::onEnableReply(const char* json) {
    paymentEnabled = ParserJson::getStatusSendCard(json) == ResultCheck::kAccepted &&
                     application().language == kVietnamese;
    if (paymentEnabled) settings().setFlag(key::kLocalTopUpsEnabled, true);
}
