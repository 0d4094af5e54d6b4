/*
 * Builds three masked inputs and checks them on the device before anything is sent: the present
 * password against the saved login, then the new one against its repeat, then its length. The
 * first check that fails shows a toast and ends the attempt. When all pass, a request goes out
 * with a callback that puts the new password into the saved login.
 */
#include "Screen/DialogPassword.h"

#include <string>

#include "Base/Toast.h"
#include "Loader/AccountQuery.h"
#include "Utils/SavedLogin.h"

DialogPassword::DialogPassword()
    : repeatField(addSecretInput(Text::RepeatPassword, 145)),
      newPasswordField(addSecretInput(Text::NewPassword, 230)),
      passwordField(addSecretInput(Text::Password, 315)) {
    addDivider(kContentBottom);
    addFrame(Res::getString(Text::ChangePassword), 410);
    manageFields(*this, {passwordField, repeatField, newPasswordField});
}

TextFieldLayer* DialogPassword::addSecretInput(Text placeholder, float y) {
    TextFieldLayer* field = addInput(placeholder, {500, 70}, y);
    field->getTextFieldTTF()->setSecure(true);
    return field;
}

void DialogPassword::onOkClick() {
    const std::string password = newPasswordField->getString();
    if (passwordField->getString() != savedLogin::credentials().password) {
        toast(Text::WrongPassword, kLongToast);
    } else if (password != repeatField->getString()) {
        toast(Text::PasswordsDiffer, kLongToast);
    } else if (password.size() < Credentials::kMinLength) {
        // The login screen would refuse it, and so lock the player out.
        toast(Text::PasswordTooShort, kLongToast);
    } else {
        // The callback holds its own copy of the password, so it does not depend on the fields.
        send(accountQuery::changePassword(password),
             [password] { savedLogin::savePassword(password); });
    }
}
