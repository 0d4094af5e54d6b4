#pragma once

#include <optional>
#include <string>

#include "Helper/FBHelper.h"
#include "Screen/CredentialsScreen.h"

// The way into the game, and the bottom of the screen stack from the splash to the end of the run.
// It also chooses the language.
class LoginScreen : public CredentialsScreen, public FBDelegate {
public:
    static Shared<LoginScreen> create() { return make<LoginScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;
    void onMenuClick(int target) override;
    void onKeyReleased(Key key) override;

    void onLoginFBFaild() override;
    void onLoginFBSuccess(const std::string& text1, const std::string& token,
                          const std::string& text3, const std::string& text4) override;

private:
    void addSocialLogin(Node& view);
    // An icon that ends at `x`, and the label for the text after it.
    Label* addLink(Node& view, int target, Img icon, float x);
    Sprite* addFlag(Node& view, int target, Img flag, float x);
    void chooseLanguage(int language);
    void updateLayer2Language();
    void endAnimation();

    void onLoginNormalClick(const Credentials& credentials);
    void onLoginFbClick();
    // `sent` is empty for a social login.
    static void onReceiverData(const char* json, const std::optional<Credentials>& sent);

    bool introPending = true;
    Weak<BaseButtonScale> loginButton;
    Weak<BaseButtonScale> registerButton;
    Weak<Sprite> flagVietnamese;
    Weak<Sprite> flagEnglish;
    Weak<Label> rateLabel;
    Weak<Label> shareLabel;
};
