#include "Helper/FromJava.h"

#include "Adv/AdvHelper.h"
#include "App/Application.h"
#include "Core/Log.h"
#include "Core/MainQueue.h"
#include "Helper/FBHelper.h"
#include "Helper/GameHelper.h"
#include "Payment/IAHelper.h"

namespace fromJava {

void showHideKeyboard(bool show, int height) {
    engine::postToMain([=] {
        if (BaseDialog* dialog = application().getTopDialog()) {
            dialog->onShowKeyboard(show, static_cast<float>(height));
        } else if (BaseScreen* screen = application().getCurrentScreen()) {
            screen->onShowKeyboard(show, static_cast<float>(height));
        }
    });
}

void requestUpdateGcm(const std::string& token) {
    engine::postToMain([=] { application().requestUpdateGcm(token); });
}

void onLoginFb(int result, const std::string& s1, const std::string& s2, const std::string& s3,
               const std::string& s4) {
    engine::logDebug("FaceBookCallback: _onLoginFb");
    engine::postToMain([=] { FBHelper::onLoginFb(result, s1, s2, s3, s4); });
}

void onInviteFriends(const std::string& ids) {
    engine::logDebug("FaceBookCallback: _onInviteFriends");
    engine::postToMain([=] { FBHelper::onInviteFriends(ids); });
}

void showFullDelegate(int result) {
    engine::postToMain([=] { AdvHelper::onResult(result); });
}

void onSendSms(int result) {
    engine::logDebug("Adv: _onSendSms0");
    engine::postToMainAcrossRuns([=] { GameHelper::onSendSms(result); });
}

void onPurchase(int kind, int result, const std::string& text1, const std::string& text2) {
    engine::logDebug("IA: onPurchase");
    engine::postToMainAcrossRuns([=] { IAHelper::onPurchase(kind, result, text1, text2); });
}

}  // namespace fromJava
