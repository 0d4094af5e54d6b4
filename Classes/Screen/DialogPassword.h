#pragma once

#include "Screen/AccountDialog.h"

// Changes the password of an own account, for a player who knows the present one.
class DialogPassword : public AccountDialog {
public:
    static Shared<DialogPassword> create() { return make<DialogPassword>(); }
    DialogPassword();

private:
    TextFieldLayer* addSecretInput(Text placeholder, float y);
    void onOkClick() override;

    TextFieldLayer* repeatField;
    TextFieldLayer* newPasswordField;
    TextFieldLayer* passwordField;
};
