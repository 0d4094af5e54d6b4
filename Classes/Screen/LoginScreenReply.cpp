// What the login screen does with the server's answer.

#include "Screen/LoginScreen.h"

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Loader/Request.h"
#include "Model/LoginModel.h"
#include "Payment/IAVN.h"
#include "Screen/MainScreen.h"
#include "Services/Services.h"
#include "Utils/GameUtil.h"

namespace {

// The same in both languages.
constexpr const char* kUpdateTitle = "Thông báo";
constexpr const char* kUpdateButton = "OK";
constexpr double kNoticeDelaySeconds = 0.5;

// A refusal with no download address is only toasted. With one, it becomes a dialog whose button
// opens that address.
void showRefusal(const std::string& message, const std::string& newVersionUrl) {
    if (newVersionUrl.empty()) {
        toast(message, kLongToast);
        return;
    }
    // The lambda keeps its own copy of the address, because it runs on a tap, after this function
    // has returned.
    const auto updateNewVersion = [newVersionUrl] { GameUtil::openUrl(newVersionUrl); };
    application().addDialog(
        Dialog1Action::create(kUpdateTitle, message, kUpdateButton, updateNewVersion));
}

// Copies the login into the shared account and application objects. It has to run before
// MainScreen is created, which reads isShowFull to decide on its tabs.
void adopt(const LoginModel& login) {
    AccountModel& player = account();
    player.id = login.id;
    player.fbId = login.fbId;
    player.username = login.username;
    player.money = login.money;
    player.phone = login.phone;
    player.shareId = login.shareId;

    app::Application& game = application();
    game.lastFixDataTime = Util::systemCurrentMilisecond();
    game.isAutoLogin = false;
    // From here on, onReceiverData drops the answer to any other login still under way.
    game.isLoggedIn = true;
    game.isShowFull = login.isShowFull;
    game.isShowDaily = login.isShowDaily;
    game.moneyDaily = login.moneyDaily;
    game.moneyAds = login.moneyAds;
    game.setSaleOff(login.saleOff);
    game.urlNews = login.urlNews;
    game.racingTop = login.racingTop.value_or(Res::getString(Text::RacingTop));
}

void showLoginNotice(const std::string& title, const std::string& message) {
    const auto dialog = Dialog1Action::create(title, message, Res::getString(Text::Close));
    application().addDialog(dialog);
    dialog->setZOrder(z::kLoginNotice);
}

// The wait runs on the scene, which outlasts the change of screens.
void scheduleNotice(const std::string& title, const std::string& message) {
    // A notice needs both parts; if either is empty, none is shown.
    if (title.empty() || message.empty()) return;
    application().run(
        engine::sequence({engine::delay(kNoticeDelaySeconds),
                          engine::call([title, message] { showLoginNotice(title, message); })}));
}

}  // namespace

void LoginScreen::onReceiverData(const char* json, const std::optional<Credentials>& sent) {
    // A second answer can arrive after the first has logged the player in. It is dropped before
    // anything is touched, so the adopted account stays and no second main screen opens.
    if (application().isLoggedIn) return;
    Progress::hide();
    const Reply reply(json);
    if (reply.status() == Reply::kRefused) {
        const std::string message = reply.message();
        if (!readableOrToast(reply, kShortToast)) return;
        showRefusal(message, reply.optionalText("urldownload").value_or(""));
        return;
    }
    // The whole model is read first and the reply checked after it, so an unreadable answer leaves
    // the account and the saved login as they were.
    const LoginModel login = LoginModel::read(reply);
    if (!readableOrToast(reply, kShortToast)) return;

    adopt(login);
    // Tests whether `sent` holds credentials at all, not what they contain.
    account().isFacebookLogin = !sent;
    if (sent) {
        savedLogin::saveOwnAccount(*sent);
    } else {
        savedLogin::saveSocial();
    }
    application().switchScreenWithAni(MainScreen::create());
    scheduleNotice(login.titleNotify, login.messageNotify);

    const std::string userId = std::to_string(login.id);
    IAVN::getInstance()->onFinisSplash(userId);
    GameUtil::logEvtFb("ChooseLanguage",
                       {"UserId", userId, "Language", engine::services().languageCode});
}
