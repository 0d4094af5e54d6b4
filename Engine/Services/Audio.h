#pragma once

#include <string>

namespace engine {

// Background music and effects, on the main thread. Without a sound device, or with a file that
// does not decode, nothing plays and nothing fails. Paths are read as by resourcePath.
class Audio {
public:
    // Each group of effects is stopped on its own.
    enum class Group { Effects, Clips };

    virtual ~Audio() = default;

    // Plays the file once, in place of the music before it.
    virtual void playMusic(const std::string& path) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void playEffect(Group group, const std::string& path, bool loops) = 0;
    virtual void stopEffects(Group group) = 0;
};

}  // namespace engine
