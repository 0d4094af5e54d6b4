#pragma once

#include <string>
#include <vector>

#include "Utils/Util.h"

// What the Java activity does for the game. A call whose method is missing is logged and skipped.
class GameUtil {
public:
    static void shareApp();
    static void rate();
    static void showAd();
    static void finishApp();
    static void showAdvBannerAuto(bool show);
    static void openUrl(const std::string& address);
    static void showFanpage(const std::string& pageId, const std::string& pageAddress);
    static void shareScore(const std::string& text);
    static void showAdBanner();
    static void hideBanner();
    static void requestNotifyLogin(int /*unused*/);

    // In screen pixels.
    static int getHeiBanner();
    // Makes a typed text fit to stand in a query.
    static std::string encodeInput(const std::string& text);
    static void logEvtFb(const std::string& name, const std::vector<std::string>& params);

    // The app has no advertising id.
    static std::string getIdAdv() { return {}; }

    static void reScaleSprite(Node* node) { Util::reScaleSprite(node); }
    static Shared<engine::CircleClip> createCircleImage(const Shared<Sprite>& sprite,
                                                        float radius) {
        return Util::createCircleImage(sprite, radius);
    }
};

void playSoundBg(const std::string& path);
void playSoundNew(const std::string& path);
// Stops the other effects first.
void playSoundEffect(const std::string& path);
void playSoundEffect(const std::string& path, bool loop);
void pauseSoundBG();
void resumeSoundBG();
bool isPlayingBG();
void stopSoundEffect();
