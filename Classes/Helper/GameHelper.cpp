#include "Helper/GameHelper.h"

namespace {

constexpr const char* kClass = "com/games/helper/GameHelper";

}  // namespace

engine::RunLocal<SendSMSDelegate*> GameHelper::mDelegate;

Handover GameHelper::sendSms(const std::string& number, const std::string& body,
                             SendSMSDelegate* delegate) {
    *mDelegate = delegate;
    return JavaMethod{kClass, "sendSms"}.handOver({number, body});
}

void GameHelper::onSendSms(int result) {
    if (*mDelegate) (*mDelegate)->onSendSMS(result);
}

void GameHelper::openWeb(const std::string& address) {
    JavaMethod{kClass, "openWeb"}.call({address});
}

void GameHelper::gotoStore(const std::string& address) {
    JavaMethod{kClass, "gotoStore"}.call({address});
}

void GameHelper::rate() {
    JavaMethod{kClass, "rate"}.call();
}

void GameHelper::callPhone(const std::string& number) {
    JavaMethod{kClass, "callPhone"}.call({number});
}

void GameHelper::shareApp(const std::string& /*title*/, const std::string& /*text*/) {
    JavaMethod{kClass, "shareApp"}.call();
}
