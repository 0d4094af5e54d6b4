#include "Services/MixerAudio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "LogRecorder.h"
#include "Services/Files.h"
#include "Support/TempFolder.h"

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;

class Sound : public testing::Test {
protected:
    Sound() {
        // 64 seconds of 8-bit mono silence at 8192 Hz.
        const std::string header =
            "RIFF\x24\0\x08\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\0\x08\0"s;
        writeFile(wave, header + std::string(0x80000, '\x80'));
    }

    TempFolder folder;
    std::string wave = folder / "silence.wav";
    LogRecorder log;
    MixerAudio audio;
};

TEST_F(Sound, MusicPausesAndEachGroupOfEffectsStopsOnItsOwn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio.playMusic(wave);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.playEffect(Audio::Group::Effects, wave, true);
    audio.playEffect(Audio::Group::Effects, wave, false);
    audio.playEffect(Audio::Group::Clips, wave, false);
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.stopEffects(Audio::Group::Effects);
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.playMusic(folder / "missing.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_THAT(log.text, testing::HasSubstr("missing.mp3"));
}

TEST_F(Sound, HavingNoDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio.playMusic(wave);
    audio.resumeMusic();
    audio.playEffect(Audio::Group::Effects, wave, false);
    audio.stopEffects(Audio::Group::Effects);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(log.text, "");
}

}  // namespace
}  // namespace test
