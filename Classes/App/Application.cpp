#include "App/Application.h"

#include <algorithm>
#include <limits>

#include "Helper/DeviceHelper.h"
#include "Helper/FBHelper.h"
#include "Loader/DataLoader.h"
#include "Loader/ManagerImageLoader.h"
#include "Loader/Query.h"
#include "Payment/IAVN.h"
#include "Res/Res.h"
#include "Res/Style.h"
#include "Scene/Director.h"
#include "Screen/LoginScreen.h"
#include "Screen/SplashScreen.h"
#include "Utils/GameUtil.h"
#include "Utils/Settings.h"
#include "Utils/StringUtil.h"

namespace app {
namespace {

constexpr int kNoLanguage = -1;
constexpr std::int64_t kFixDataLifeMs = 1'800'000;

}  // namespace

engine::RunLocal<Shared<Application>> Application::instance;

Application* Application::getInstance() {
    if (!*instance) *instance = make<Application>();
    return instance->get();
}

void Application::startApp() {
    // A store result of an earlier run in this process may come at once.
    IAVN::getInstance();
    idAds = GameUtil::getIdAdv();
    loadDeviceId();
    loadLanguage();
    Res::initRes(language);
    const float frameHeight = engine::Director::get().display().pixelSize().height;
    adBannerHeight = GameUtil::getHeiBanner() * kCanvas.height / frameHeight;

    const auto splash = SplashScreen::create();
    splash->createAni();
    switchScreen(splash);
}

void Application::loadDeviceId() {
    deviceId = settings().text(key::kDeviceId);
    if (!deviceId.empty()) return;
    deviceId = DeviceHelper::getDeviceId();
    settings().setText(key::kDeviceId, deviceId);
}

void Application::loadLanguage() {
    language = settings().integer(key::kLanguage, kNoLanguage);
    if (language != kNoLanguage) return;
    std::string code = engine::services().languageCode;
    StringUtil::upper(code);
    language = code == "VI" || code == "VN" ? kVietnamese : kEnglish;
    settings().setInteger(key::kLanguage, language);
}

void Application::finishSplash() {
    finishCurrentScreen();
    const auto login = LoginScreen::create();
    login->createAni();
    switchScreen(login);
}

void Application::finishApp() {
    if (ManagerImageLoader::exists()) ManagerImageLoader::destroy();
    GameUtil::finishApp();
    currentAccount = nullptr;
}

void Application::tick(float dt) {
    ApplicationManager::tick(dt);
    FBHelper::getInstance()->onUpdate(dt);
    if (!isLoggedIn) return;
    IAVN::getInstance()->update(dt);
    if (!isGcmSent && settings().flag(key::kPushTokenWaits)) sendPushToken();
}

void Application::requestUpdateGcm(const std::string& token) {
    if (token.empty()) return;
    settings().write(
        {{key::kPushTokenWaits, engine::Store::flagText(true)}, {key::kPushToken, token}});
}

void Application::sendPushToken() {
    isGcmSent = true;
    const std::string token = settings().text(key::kPushToken);
    const Query query =
        Query::game("updategcm").add("deviceid", deviceId).add("gcmid", token).platform();
    DataLoader::loadData(this, query.url(), {}, {},
                         [this, token](const char* json) { onReceiverUpdateGcm(json, token); });
}

void Application::onReceiverUpdateGcm(const char* json, const std::string& token) {
    // A newer token that came meanwhile still waits for its own upload.
    if (Reply(json).status() == Reply::kSucceeded && token == settings().text(key::kPushToken)) {
        settings().setFlag(key::kPushTokenWaits, false);
    }
}

void Application::requestUpdateFixData() {
    const std::int64_t now = Util::systemCurrentMilisecond();
    if (now - lastFixDataTime <= kFixDataLifeMs) return;
    lastFixDataTime = now;
    DataLoader::loadData(this, Query::game("updatefixdata").platform().url(), {}, {},
                         [this](const char* json) { onReceiverUpdateFixData(json); });
}

void Application::onReceiverUpdateFixData(const char* json) {
    setSaleOff(Reply(json).optionalInteger("saleoff").value_or(sale));
}

std::string Application::getIdAds() {
    if (idAds.empty()) idAds = GameUtil::getIdAdv();
    return idAds;
}

void Application::showProgress() {
    if (!progressDialog) progressDialog = BaseDialog::create();
}

void Application::hideProgress() {
    if (progressDialog) progressDialog->removeFromParent();
    progressDialog = nullptr;
}

void Application::setSaleOff(int saleOff) {
    if (saleOff == sale) return;
    sale = saleOff;
    // A follower may start or stop following as it is told.
    for (const SaleFollower& each : std::vector(saleFollowers)) {
        if (const auto alive = each.follower.lock()) each.onChange();
    }
}

void Application::followSale(const Counted* follower, std::function<void()> onChange) {
    std::erase_if(saleFollowers, [](const SaleFollower& each) { return !each.follower.lock(); });
    saleFollowers.push_back({Weak<const Counted>(follower), std::move(onChange)});
}

std::int64_t Application::withSale(int coins, int saleOff) {
    return std::max<std::int64_t>(std::int64_t{coins} * saleOff / kNoSale, 0);
}

int Application::saleBonus() const {
    return std::max(sale, std::numeric_limits<int>::min() + kNoSale) - kNoSale;
}

float Application::contentTop() const {
    return kTitleBarBottom - adBannerHeight;
}

}  // namespace app
