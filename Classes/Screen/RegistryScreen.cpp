/*
 * Takes a new account's credentials, with the password typed twice, and sends the sign-up. On
 * success it saves them, shows the server's message and, once that is closed, goes back with
 * isAutoLogin set so that the login screen can use them. A failed attempt leaves the form open.
 */
#include "Screen/RegistryScreen.h"

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Loader/AccountQuery.h"
#include "Loader/Request.h"

namespace {

enum Target { kRegister, kBack };

}  // namespace

Shared<BaseLayer> RegistryScreen::onCreateLayer() {
    auto view = createForm();
    repeatField = addSlidingField(*view, Text::RepeatPassword, {kOffLeft, 356});
    repeatField->getTextFieldTTF()->setSecure(true);
    addFormButton(*view, kBack, Text::Back, {kRightButtonX, 270});
    addFormButton(*view, kRegister, Text::Register, {kLeftButtonX, 270});
    return view;
}

void RegistryScreen::onMenuClick(int target) {
    if (target == kRegister) onRegisterClick();
    if (target == kBack) finish();
}

void RegistryScreen::onKeyReleased(Key key) {
    if (key == Key::Back) finish();
}

void RegistryScreen::onRegisterClick() {
    const auto typed = typedCredentials();
    if (!typed) return;
    if (typed->password != repeatField->getString()) {
        toast(Text::PasswordsDiffer, kLongToast);
        return;
    }
    // The callback carries a copy of the credentials, so what gets saved is what was sent, even if
    // the fields are edited meanwhile.
    request(this, accountQuery::signUp(*typed), kShortToast,
            [this, sent = *typed](const char* json) { onReceiverData(json, sent); });
}

void RegistryScreen::onReceiverData(const char* json, const Credentials& sent) {
    Progress::hide();
    const Reply reply(json);
    if (!succeededOrToast(reply, kShortToast, kLongToast)) return;
    // Saved before the message appears, so the account is kept even when onActionSucc returns
    // early.
    savedLogin::saveOwnAccount(sent);
    showNotice(reply.message(), engine::whileAlive(this, [this] { onActionSucc(); }));
}

void RegistryScreen::onActionSucc() {
    // A late login may have opened the main screen under the message; that one must stay.
    if (application().getCurrentScreen() != this) return;
    application().isAutoLogin = true;
    finish();
}
