#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scene/Display.h"
#include "Services/Services.h"

namespace test {

struct ManualClock : engine::Clock {
    std::int64_t millisecondsSinceEpoch() const override { return now; }

    std::atomic<std::int64_t> now = 1'700'000'000'000;
};

struct MemoryStore : engine::Store {
    std::optional<std::string> read(const std::string& key) const override;
    bool write(const Changes& changes) override;

    std::map<std::string, std::string> values;
    // Asked before every write; false makes the write fail.
    std::function<bool(const Changes&)> allowsWrite;
};

// Writes every call down as "method(argument, argument)".
struct RecordingJava : engine::Java {
    engine::JavaResult callStatic(const std::string& className, const std::string& method,
                                  const std::string& signature,
                                  const std::vector<engine::JavaValue>& arguments) override;

    // The calls since the last time that they were taken.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    // The last call of the method, or "" when there was none.
    std::string last(const std::string& method) const;

    std::vector<std::string> calls;
    // Every method that was looked up, as "with/slashes/Class.method(I)V".
    std::set<std::string> lookedUp;
    std::set<std::string> missingMethods;
    // Found, called and written down, but they throw.
    std::set<std::string> throwingMethods;
    std::string deviceId = "device1";
    int bannerHeight = 0;
};

struct RecordingAudio : engine::Audio {
    void playMusic(const std::string& path) override { music = path, isPaused = false; }
    void pauseMusic() override { isPaused = true; }
    void resumeMusic() override { isPaused = false; }
    bool isMusicPlaying() const override { return !music.empty() && !isPaused; }
    void playEffect(Group group, const std::string& path, bool loops) override {
        playing[group].push_back(loops ? path + " looping" : path);
    }
    void stopEffects(Group group) override { playing[group].clear(); }

    std::string music;
    bool isPaused = false;
    std::map<Group, std::vector<std::string>> playing;
};

// Counts the frames without drawing them. With no size it is not open yet.
struct HeadlessDisplay : engine::Display {
    bool isOpen() const override { return pixels.width > 0; }
    bool open(const std::string& windowTitle, engine::Size frame, float zoom) override {
        title = windowTitle;
        pixels = {frame.width * zoom, frame.height * zoom};
        return true;
    }
    engine::Size pixelSize() const override { return pixels; }
    void show(const std::function<void(engine::Painter&)>& /*draw*/) override { ++frames; }
    void setKeyboardShown(bool shown) override { isKeyboardShown = shown; }

    engine::Size pixels{720, 1200};
    std::string title;
    int frames = 0;
    bool isKeyboardShown = false;
};

}  // namespace test
