#pragma once

#include <chrono>
#include <functional>

#include "Backend/DesktopInput.h"
#include "Backend/SdlWindow.h"
#include "Scene/Program.h"

namespace engine {

// Steps a launched program at its frame interval and sleeps in between.
class MainLoop {
public:
    MainLoop(Director& director, Program& program, SdlWindow& window)
        : director_(director), program_(program), window_(window), input_(director) {}

    // Returns when the director ends, the window is closed, or SIGINT or SIGTERM arrives.
    void run(const std::function<void()>& beforeFrame = {});

private:
    using FrameClock = std::chrono::steady_clock;

    void handleEventsUntil(FrameClock::time_point nextFrame);
    void handleWindowEvent(int kind);
    void setInBackground(bool isInBackground);

    Director& director_;
    Program& program_;
    SdlWindow& window_;
    DesktopInput input_;
    bool isInBackground_ = false;
};

}  // namespace engine
