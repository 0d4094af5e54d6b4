#pragma once

#include <memory>

#include "Services/Audio.h"

namespace engine {

// Audio through SDL2_mixer. The sound device is opened by the first thing played.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void playMusic(const std::string& path) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    void playEffect(Group group, const std::string& path, bool loops) override;
    void stopEffects(Group group) override;

private:
    struct Device;

    bool open();

    std::unique_ptr<Device> device_;
    bool hasTriedToOpen_ = false;
};

}  // namespace engine
