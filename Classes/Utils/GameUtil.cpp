#include "Utils/GameUtil.h"

#include "Services/Services.h"
#include "Utils/JavaMethod.h"
#include "Utils/StringUtil.h"

namespace {

using Group = engine::Audio::Group;

JavaMethod activity(const char* name) {
    return {kActivityClass, name};
}

engine::Audio& audio() {
    return engine::services().audio;
}

}  // namespace

void GameUtil::shareApp() {
    activity("share").call();
}

void GameUtil::rate() {
    activity("rate").call();
}

void GameUtil::showAd() {
    activity("showAd").call();
}

void GameUtil::finishApp() {
    activity("finishApp").call();
}

void GameUtil::showAdvBannerAuto(bool show) {
    activity("showAdvBannerAuto").call({show});
}

void GameUtil::openUrl(const std::string& address) {
    activity("openUrl").call({address});
}

void GameUtil::showFanpage(const std::string& pageId, const std::string& pageAddress) {
    activity("showFanpage").call({pageId, pageAddress});
}

void GameUtil::shareScore(const std::string& text) {
    activity("sharephoto").call({text, "Kickora"});
}

void GameUtil::showAdBanner() {
    activity("showAdBannerBottom").call();
}

void GameUtil::hideBanner() {
    activity("hideBanner").call();
}

void GameUtil::requestNotifyLogin(int /*unused*/) {
    activity("createNotifyLogin").call();
}

int GameUtil::getHeiBanner() {
    return activity("getHeiBanner").callForInteger();
}

std::string GameUtil::encodeInput(const std::string& text) {
    return activity("encodeInput").callForText({text});
}

void GameUtil::logEvtFb(const std::string& name, const std::vector<std::string>& params) {
    activity("trackEventFb").call({name, StringUtil::join(params, '|')});
}

void playSoundBg(const std::string& path) {
    audio().playMusic(path);
}

void playSoundNew(const std::string& path) {
    audio().stopEffects(Group::Clips);
    audio().playEffect(Group::Clips, path, false);
}

void playSoundEffect(const std::string& path) {
    stopSoundEffect();
    playSoundEffect(path, false);
}

void playSoundEffect(const std::string& path, bool loop) {
    audio().playEffect(Group::Effects, path, loop);
}

void pauseSoundBG() {
    audio().pauseMusic();
}

void resumeSoundBG() {
    audio().resumeMusic();
}

bool isPlayingBG() {
    return audio().isMusicPlaying();
}

void stopSoundEffect() {
    audio().stopEffects(Group::Effects);
}
