#pragma once

#include "Screen/CredentialsScreen.h"

// Creates an own account, with which the login screen then logs in by itself.
class RegistryScreen : public CredentialsScreen {
public:
    static Shared<RegistryScreen> create() { return make<RegistryScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    void onMenuClick(int target) override;
    void onKeyReleased(Key key) override;

private:
    void onRegisterClick();
    void onReceiverData(const char* json, const Credentials& sent);
    void onActionSucc();

    Weak<TextFieldLayer> repeatField;
};
