/*
 * Plays one piece of music and a set of effects through SDL_mixer. The first request to play opens
 * the sound device, in a single attempt; if that fails, later calls do nothing. Device owns the
 * loaded sounds, so replacing or stopping one comes down to freeing it.
 */
#include "Services/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <utility>

#include "Core/Log.h"
#include "Core/ResourceFolder.h"

namespace engine {
namespace {

constexpr int kBufferSamples = 2048;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

void reportUnplayable(const std::string& path) {
    logWarning("Cannot play " + path + ": " + Mix_GetError());
}

}  // namespace

// Freeing a sound stops it.
struct MixerAudio::Device {
    // The slot's index is the mixer's channel number. An effect that has ended keeps its sound
    // until the slot is reused, its group is stopped or the device closes.
    struct Channel {
        Group group = Group::Effects;
        std::unique_ptr<Mix_Chunk, Free> sound;
    };

    ~Device() {
        // The sounds must be freed while the mixer is open; the members' own destructors would run
        // after this body, too late.
        music = nullptr;
        channels = {};
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Mix_Music, Free> music;
    std::array<Channel, MIX_CHANNELS> channels;
};

MixerAudio::MixerAudio() = default;

MixerAudio::~MixerAudio() = default;

bool MixerAudio::open() {
    // The exchange gives false on the first call, which goes on to open the device, and true
    // later, when device_ tells how that went.
    if (std::exchange(hasTriedToOpen_, true)) return device_ != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS,
                          kBufferSamples) == 0) {
            device_ = std::make_unique<Device>();
            return true;
        }
        // No Device exists to undo the initialisation.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logDebug("There is no sound device");
    return false;
}

void MixerAudio::playMusic(const std::string& path) {
    if (!open()) return;
    // Frees the music before it even when the new file does not load.
    device_->music.reset(Mix_LoadMUS(resourcePath(path).c_str()));
    if (!device_->music || Mix_PlayMusic(device_->music.get(), 0) != 0) reportUnplayable(path);
}

void MixerAudio::pauseMusic() {
    if (device_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (device_) Mix_ResumeMusic();
}

bool MixerAudio::isMusicPlaying() const {
    return device_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudio::playEffect(Group group, const std::string& path, bool loops) {
    if (!open()) return;
    std::unique_ptr<Mix_Chunk, Free> sound(Mix_LoadWAV(resourcePath(path).c_str()));
    if (!sound) return reportUnplayable(path);
    // With every channel busy, one more effect would not be heard anyway.
    const int channel = Mix_PlayChannel(-1, sound.get(), loops ? kForever : 0);
    // Frees the chunk that last used this channel, not the one now playing. Without a channel,
    // `sound` is freed on return.
    if (channel >= 0) device_->channels.at(channel) = {group, std::move(sound)};
}

void MixerAudio::stopEffects(Group group) {
    if (!device_) return;
    for (auto& channel : device_->channels) {
        if (channel.group == group) channel.sound = nullptr;
    }
}

}  // namespace engine
