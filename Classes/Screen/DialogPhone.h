#pragma once

#include "Screen/AccountDialog.h"

class ProfileLayer;

// Changes the account's phone number, and has the profile page show it.
class DialogPhone : public AccountDialog {
public:
    static Shared<DialogPhone> create(ProfileLayer* owner) { return make<DialogPhone>(owner); }
    explicit DialogPhone(ProfileLayer* owner);

private:
    void onOkClick() override;

    Weak<ProfileLayer> owner;
    TextFieldLayer* phoneField;
};
