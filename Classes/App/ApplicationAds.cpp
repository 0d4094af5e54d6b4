// The application object's share in the advertisements that earn coins.

#include "Adv/AdvGameLayer.h"
#include "Adv/AdvHelper.h"
#include "Adv/ImageAdvLoader.h"
#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Base/Toast.h"
#include "Core/Format.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "Res/Res.h"
#include "Res/Style.h"
#include "Utils/GameUtil.h"

namespace app {
namespace {

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kCoolDownMs = 18 * kSecondMs;
constexpr int kFallBackKind = 1;
constexpr int kPortrait = 0;

}  // namespace

void Application::processClickAds() {
    if (isAdPending) return toast(Text::WaitAMoment, kLongToast);
    const long long remaining = kCoolDownMs - (Util::systemCurrentMilisecond() - lastAdTime);
    if (remaining > kSecondMs) {
        const std::string pattern = Res::getString(Text::WaitSecondsFormat);
        return toast(engine::format(pattern.c_str(), remaining / kSecondMs), kLongToast);
    }
    isAdPending = true;
    adViewerId = currentAccount->id;
    AdvHelper::showAdsFull(this, adShowCount % AdvHelper::kKindCount);
    ++adShowCount;
}

void Application::onLoadFailed() {
    isAdPending = false;
    toast(Text::NoAdAvailable, kLongToast);
}

void Application::onWaiting(int code) {
    isAdPending = false;
    switch (code) {
        case AdvHelper::kSilent: return;
        case AdvHelper::kViewError: return toast(Text::AdViewError, kLongToast);
        case AdvHelper::kNotFinished: return toast(Text::AdNotFinished, kLongToast);
        default: return toast(Text::WaitAMoment, kLongToast);
    }
}

void Application::onClosed() {
    if (!currentAccount) return;
    // The coins go to whoever asked for the video, also when another player has logged in since.
    const std::int64_t viewerId = isAdPending ? adViewerId : currentAccount->id;
    GameUtil::logEvtFb("Watch Advertisement", {"UserId", std::to_string(viewerId)});
    lastAdTime = Util::systemCurrentMilisecond();
    DataLoader::loadData(
        this, Query::game("showadscomplete").add("id", viewerId).language().url(), {},
        [this] { onAdsCompleteError(); },
        [this, viewerId](const char* json) { onReceiverAdsComplete(json, viewerId); });
}

void Application::onAdsCompleteError() {
    isAdPending = false;
    toast(Text::AdRewardError, kLongToast);
}

void Application::onReceiverAdsComplete(const char* json, std::int64_t viewerId) {
    isAdPending = false;
    const Reply reply(json);
    const int status = reply.status();
    const std::string message = reply.message();
    if (!reply.isReadable()) return onAdsCompleteError();
    if (status != Reply::kSucceeded) return toast(message, kLongToast);

    // A viewer who has left finds the coins in the balance of the next login.
    if (!isLoggedIn || !currentAccount || currentAccount->id != viewerId) return;
    currentAccount->money += moneyAds;
    showNotice(message);
}

void Application::loadAdvGame(int gameId, bool closeOnTop) {
    const Query query = Query::advertising("getadfull")
                            .platform()
                            .add("gameId", gameId)
                            .deviceLanguage()
                            .add("orient", kPortrait);
    DataLoader::loadData(
        this, query.url(), {}, [this] { fallBackToVideo(); },
        [this, closeOnTop](const char* json) { onReceiverAdvGame(json, closeOnTop); });
}

void Application::onReceiverAdvGame(const char* json, bool closeOnTop) {
    const Reply reply(json);
    const std::string link = reply.text("linkmarket");
    const std::string pictureUrl = reply.text("linkimage");
    const int isForce = reply.integer("isforce");
    if (!reply.isReadable() || pictureUrl.empty()) return fallBackToVideo();

    GameUtil::showAdvBannerAuto(false);
    const auto show = [this, link, isForce, closeOnTop](const char* path) {
        onReceiverImgAdvGame(path, link, isForce, closeOnTop);
    };
    ImageAdvLoader::loadImage(pictureUrl, engine::whileAlive(this, show));
}

void Application::onReceiverImgAdvGame(const char* path, const std::string& link, int isForce,
                                       bool closeOnTop) {
    const auto layer =
        AdvGameLayer::create(path, link, isForce, closeOnTop, [this] { onDismissAdvGame(); });
    if (!layer) return fallBackToVideo();
    addChild(layer, z::kInterstitial);
}

void Application::onDismissAdvGame() {
    GameUtil::showAdvBannerAuto(true);
    onClosed();
}

void Application::fallBackToVideo() {
    AdvHelper::showAdsFull(this, kFallBackKind);
}

}  // namespace app
