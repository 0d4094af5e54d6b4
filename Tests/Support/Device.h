#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scene/Director.h"
#include "Support/Fakes.h"
#include "Support/ScriptedHttp.h"
#include "Support/TempFolder.h"
#include "Widgets/Label.h"
#include "Widgets/Sprite.h"

namespace test {

// The real engine, fonts and pictures, with everything outside replaced. Time passes only when the
// test says so, and input goes through the real dispatch. A warning that the test did not take, or
// a counted object that outlives the run, fails the test. Points are in canvas coordinates.
class Device {
public:
    static constexpr double kFrame = 0.025;

    Device();
    virtual ~Device();

    void advance(double seconds);
    // Moves the wall clock alone.
    void skip(std::int64_t milliseconds) { clock.now += milliseconds; }

    // None of these lets time pass.
    void press(engine::Point point, int finger = 0) { input().touchDown(finger, point); }
    void move(engine::Point point, int finger = 0) { input().touchMove(finger, point); }
    void release(engine::Point point, int finger = 0) { input().touchUp(finger, point); }
    void tap(engine::Point point);
    // Fails the test when the text is not shown, or is covered by a dialog. Where the text stands
    // more than once, a button is preferred, and then the one in front.
    void tap(const std::string& text);
    void tapPicture(const std::string& path);
    void type(const std::string& text) { input().type(text); }
    // Taps the field that shows `placeholder`, then types.
    void type(const std::string& placeholder, const std::string& text);
    void pressBack();

    // The finger moves for a few frames and rests before it lifts, so nothing is flung.
    void drag(engine::Point from, engine::Point to);

    // What can be seen: not hidden, not off the screen and not clipped away. Back to front.
    std::vector<engine::Node*> visibleNodes() const;
    std::vector<std::string> texts() const;
    bool shows(const std::string& text) const { return label(text) != nullptr; }
    // The frontmost label with the text, or null.
    engine::Label* label(const std::string& text) const;
    std::vector<engine::Sprite*> pictures(const std::string& path) const;
    static engine::Point centreOf(const engine::Node* node);

    // Draws the screen for real.
    void savePng(const std::string& path);

    // The warnings logged since the last call.
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

    engine::Director& director() { return *director_; }
    engine::Input& input() { return director_->input(); }

    TempFolder dataFolder;
    ManualClock clock;
    ScriptedHttp server;
    RecordingJava java;
    MemoryStore settings;
    MemoryStore protectedStorage;
    RecordingAudio audio;
    HeadlessDisplay display;
    engine::Services services;
    std::vector<std::string> log;

protected:
    void powerOn();
    // Requests under way are never answered; the stores and the files stay.
    void powerOff();
    // What the process kept across runs goes: the next start is in a new process.
    void endProcess();

private:
    void tap(const engine::Node* node, const std::string& description);

    std::optional<engine::Director> director_;
    std::vector<std::string> warnings_;
    std::size_t objectsAtStart_ = engine::Counted::liveCount();
};

}  // namespace test
