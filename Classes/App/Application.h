#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Adv/AdvDelegate.h"
#include "App/ApplicationManager.h"
#include "Core/RunLocal.h"
#include "Model/AccountModel.h"
#include "Model/CommentModel.h"

namespace app {

// The only scene, and the holder of what the login brought. It lives until the run ends.
class Application : public ApplicationManager, public AdvDelegate {
public:
    // The saleOff at which there is no bonus.
    static constexpr int kNoSale = 100;

    static Application* getInstance();

    void startApp();
    void finishSplash();
    // After it there is no current account; the caller ends the director.
    void finishApp();

    // Keeps a new push token until it has been uploaded.
    void requestUpdateGcm(const std::string& token);
    void requestUpdateFixData();

    // Shows a video that earns coins, unless one is under way or the last one was too recent.
    void processClickAds();
    void onLoadFailed() override;
    void onClosed() override;
    void onWaiting(int code) override;
    // Shows a picture that advertises another app, or else a video. It earns what a video earns.
    void loadAdvGame(int gameId, bool closeOnTop);

    std::string getIdAds();
    // The payment layer reports every settled top-up here.
    void onBuyVN(int /*amount*/) {}

    // The percentage of their face value that bought coins are worth.
    int saleOff() const { return sale; }
    // Tells those who follow the sale when it changes.
    void setSaleOff(int saleOff);
    // Runs `onChange` after each change of the sale, while `follower` lives.
    void followSale(const Counted* follower, std::function<void()> onChange);
    // What bought coins are worth in a sale, and in the current one: never less than nothing. And
    // the percentage that the current sale adds.
    static std::int64_t withSale(int coins, int saleOff);
    std::int64_t withSale(int coins) const { return withSale(coins, sale); }
    int saleBonus() const;

    void showProgress();
    void hideProgress();

    // The lower edge of the advertisement strip, where a screen's own content starts.
    float contentTop() const;

    Size viewScale;
    std::string deviceId;
    std::string idAds;
    std::string urlNews;
    // 1 offers every way to pay and the free-coin tab.
    int isShowFull = 0;
    int language = 0;
    float adBannerHeight = 0;
    Shared<AccountModel> currentAccount = AccountModel::create();
    bool isAutoLogin = true;
    bool isLoggedIn = false;
    // 1 while the daily reward can be claimed.
    int isShowDaily = 0;
    int moneyAds = 0;
    int moneyDaily = 0;
    // The first comments on the open match, shared by the betting and comment screens.
    std::vector<Shared<CommentModel>> previewComments;
    std::string racingTop;
    int adShowCount = 0;
    std::int64_t lastAdTime = 0;
    bool isAdPending = false;
    std::int64_t lastFixDataTime = 0;

private:
    void tick(float dt) override;
    void loadDeviceId();
    void loadLanguage();
    void sendPushToken();
    void onReceiverUpdateGcm(const char* json, const std::string& token);
    void onReceiverUpdateFixData(const char* json);
    void onReceiverAdvGame(const char* json, bool closeOnTop);
    void onReceiverImgAdvGame(const char* path, const std::string& link, int isForce,
                              bool closeOnTop);
    void onDismissAdvGame();
    void fallBackToVideo();
    void onAdsCompleteError();
    void onReceiverAdsComplete(const char* json, std::int64_t viewerId);

    static engine::RunLocal<Shared<Application>> instance;

    struct SaleFollower {
        Weak<const Counted> follower;
        std::function<void()> onChange;
    };

    int sale = kNoSale;
    std::vector<SaleFollower> saleFollowers;
    Shared<BaseDialog> progressDialog;
    bool isGcmSent = false;
    // The account that asked for the pending video.
    std::int64_t adViewerId = -1;
};

}  // namespace app

inline app::Application& application() {
    return *app::Application::getInstance();
}

inline AccountModel& account() {
    return *application().currentAccount;
}
