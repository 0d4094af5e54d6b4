/*
 * Builds the login form, plays a short intro and then logs in by itself if a login was saved and
 * the application allows it. Typed, saved and Facebook logins all end in a request whose reply
 * goes to onReceiverData. Captions are set in one place, updateLayer2Language, which runs at the
 * end of the building and again whenever a flag changes the language.
 */
#include "Screen/LoginScreen.h"

#include <utility>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Loader/AccountQuery.h"
#include "Loader/Request.h"
#include "Screen/QuitDialog.h"
#include "Screen/RegistryScreen.h"
#include "Utils/GameUtil.h"
#include "Utils/Settings.h"

namespace {

enum Target { kLogin, kSocialLogin, kRegister, kVietnameseFlag, kEnglishFlag, kShare, kRate };

constexpr const char* kSocialCaption = "  Login Facebook";
constexpr float kLogoIntroY = 700;
constexpr double kPauseAfterIntro = 0.2;

void markFlag(Sprite& flag, bool isChosen) {
    flag.setOpacity(isChosen ? 255 : 200);
    flag.setScale(isChosen ? 1 : 0.8f);
    Util::reScaleSprite(&flag);
}

}  // namespace

Shared<BaseLayer> LoginScreen::onCreateLayer() {
    GameUtil::showAdvBannerAuto(false);
    auto view = createForm();
    // Only the starting place of the intro; onLayerCreated moves the logo from here to its
    // position in the form.
    if (introPending) logo->setY(kLogoIntroY);
    loginButton = addFormButton(*view, kLogin, Text::Login, {kLeftButtonX, 390});
    registerButton = addFormButton(*view, kRegister, Text::Register, {kRightButtonX, 390});
    addSocialLogin(*view);
    shareLabel = addLink(*view, kShare, Img::LoginShare, 245);
    rateLabel = addLink(*view, kRate, Img::LoginRate, 472);
    flagVietnamese = addFlag(*view, kVietnameseFlag, Img::VietnameseFlag, 640);
    flagEnglish = addFlag(*view, kEnglishFlag, Img::EnglishFlag, 525);
    // Must stay last: it writes to the buttons, links and flags made above, and the links have no
    // text until then.
    updateLayer2Language();
    return view;
}

void LoginScreen::addSocialLogin(Node& view) {
    constexpr float kY = 270;
    Sprite* icon = addSprite(view, Img::SocialIcon, {0, kY});
    Label* label = addLabel(view, kSocialCaption, {}, {0, kY});
    // Icon and label are centred as one pair. With drawn widths of 60 and 240 the pair is 300
    // wide, and the two centres stand 30 + 120 = 150 apart, which is half the pair.
    const float pairWidth = (icon->size().width + label->size().width) * icon->scaleX();
    icon->setX((kCanvas.width - pairWidth + icon->scaledSize().width) / 2);
    label->setX(icon->position().x + pairWidth / 2);
    targets.add(kSocialLogin, hitAsDrawn(icon));
}

Label* LoginScreen::addLink(Node& view, int target, Img icon, float x) {
    constexpr float kY = 160;
    targets.add(target, hitNode(addSprite(view, icon, {x, kY}, kMiddleRight)));
    return addLabel(view, "", {font::kBold}, {x + 5, kY + 4}, kMiddleLeft);
}

Sprite* LoginScreen::addFlag(Node& view, int target, Img flag, float x) {
    Sprite* sprite = addSprite(view, flag, {x, 1120});
    targets.add(target, hitNode(sprite));
    return sprite;
}

void LoginScreen::onLayerCreated() {
    CredentialsScreen::onLayerCreated();
    // The flag is read and cleared in one step, so the logo moves once and a later call leaves it
    // alone.
    if (std::exchange(introPending, false)) logo->run(engine::moveTo(kIntroSeconds, kLogoPosition));
    // The wait is the same with or without the intro. The callback uses this screen after a delay,
    // hence whileAlive.
    passwordField->run(
        engine::sequence({engine::delay(kIntroSeconds + kPauseAfterIntro),
                          engine::call(engine::whileAlive(this, [this] { endAnimation(); }))}));
}

void LoginScreen::endAnimation() {
    const int kind = savedLogin::kind();
    const Credentials saved = savedLogin::credentials();
    // The fields are filled even when no automatic login follows, so the player only has to
    // confirm.
    if (kind == savedLogin::kOwnAccount) {
        userField->setString(saved.user);
        passwordField->setString(saved.password);
    }
    // The flag is cleared as it is read, so coming back here does not log in again until something
    // sets it. With no saved login the test stops early and the flag stays as it was.
    if (kind == savedLogin::kNone || !std::exchange(application().isAutoLogin, false)) return;
    if (kind == savedLogin::kOwnAccount) {
        onLoginNormalClick(saved);
    } else {
        onLoginFbClick();
    }
}

void LoginScreen::onMenuClick(int target) {
    switch (static_cast<Target>(target)) {
        case kLogin:
            // Without usable input there are no credentials, and nothing is sent.
            if (const auto typed = typedCredentials()) onLoginNormalClick(*typed);
            return;
        case kSocialLogin: return onLoginFbClick();
        case kRegister: return application().switchScreen(RegistryScreen::create());
        case kVietnameseFlag: return chooseLanguage(kVietnamese);
        case kEnglishFlag: return chooseLanguage(kEnglish);
        case kShare: return GameUtil::shareApp();
        case kRate: return GameUtil::rate();
    }
}

void LoginScreen::onKeyReleased(Key key) {
    if (key == Key::Back) showQuitDialog();
}

void LoginScreen::chooseLanguage(int language) {
    // Touching the flag of the present language neither writes the setting nor sets the captions
    // again.
    if (application().language == language) return;
    application().language = language;
    settings().setInteger(key::kLanguage, language);
    updateLayer2Language();
}

void LoginScreen::updateLayer2Language() {
    const int language = application().language;
    // Has to come before the getString calls below, which would otherwise still give the former
    // language.
    Res::initRes(language);
    markFlag(*flagEnglish, language == kEnglish);
    // Any language other than English marks the Vietnamese flag, so exactly one flag is chosen.
    markFlag(*flagVietnamese, language != kEnglish);
    loginButton->setString(Res::getString(Text::Login));
    registerButton->setString(Res::getString(Text::Register));
    userField->getTextFieldTTF()->setPlaceholder(Res::getString(Text::Username));
    passwordField->getTextFieldTTF()->setPlaceholder(Res::getString(Text::Password));
    rateLabel->setText(Res::getString(Text::Rate));
    shareLabel->setText(Res::getString(Text::Share));
}

void LoginScreen::onLoginNormalClick(const Credentials& credentials) {
    // The credentials are copied into the callback, because the caller's may be gone when the
    // reply arrives. The Facebook login passes none.
    request(this, accountQuery::logIn(credentials), kShortToast,
            [credentials](const char* json) { onReceiverData(json, credentials); });
}

void LoginScreen::onLoginFbClick() {
    // The progress sign is up while the profile is fetched, so the failure callback has to take it
    // down.
    showLoadingProgress();
    FBHelper::getFbProfile(this);
}

void LoginScreen::onLoginFBFaild() {
    Progress::hide();
    toast(Text::SocialLoginFailed, kLongToast);
}

void LoginScreen::onLoginFBSuccess(const std::string& /*text1*/, const std::string& token,
                                   const std::string& /*text3*/, const std::string& /*text4*/) {
    // Only the token is used; the other texts of the profile are ignored.
    request(this, accountQuery::logInSocially(token), kShortToast,
            [](const char* json) { onReceiverData(json, std::nullopt); });
}
