/*
 * Drives the program frame by frame. run advances the input and the director, then
 * handleEventsUntil deals with events until the next frame is due, so waiting for events is also
 * the loop's sleep. Ending the director is what stops both loops, whoever does it.
 */
#include "Backend/MainLoop.h"

#include <SDL.h>
#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

// After a stall, animations go on from where they were instead of leaping to their end.
constexpr Seconds kLongestStep{0.1};

}  // namespace

// If beforeFrame ends the director, the current frame is still stepped before the loop stops.
void MainLoop::run(const std::function<void()>& beforeFrame) {
    auto lastStep = FrameClock::now();
    while (!director_.hasEnded()) {
        if (beforeFrame) beforeFrame();
        const auto now = FrameClock::now();
        // After 3 seconds without a step, the game moves on by 0.1 seconds; the rest is dropped,
        // not made up later.
        const double seconds =
            std::min<Seconds>(now - std::exchange(lastStep, now), kLongestStep).count();
        input_.advance(seconds);
        director_.step(seconds);
        // Counted from the start of the frame, so the time spent in step comes off the wait.
        handleEventsUntil(now + round<FrameClock::duration>(Seconds(director_.frameInterval())));
    }
}

// Events are taken as they come: on-screen keyboards lend a key its letter for a moment only.
void MainLoop::handleEventsUntil(FrameClock::time_point nextFrame) {
    const auto millisecondsLeft = [nextFrame] {
        const auto left = round<std::chrono::milliseconds>(nextFrame - FrameClock::now());
        // SDL would take a negative timeout as a wait without end. At 0 it still hands out the
        // events already queued, so a late frame does not hold them up.
        return std::max(static_cast<int>(left.count()), 0);
    };
    SDL_Event event;
    while (!director_.hasEnded() && SDL_WaitEventTimeout(&event, millisecondsLeft())) {
        if (event.type == SDL_QUIT) {
            director_.end();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window.event);
        } else {
            input_.handle(event, window_.pointerArea());
        }
    }
}

void MainLoop::handleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
        // The new size is measured before the frame that needs it is requested.
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.measure(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: director_.requestFrame(); break;
        default: break;
    }
}

// Acts on changes only: maximizing a window that was visible all along does not call onForeground.
void MainLoop::setInBackground(bool isInBackground) {
    if (std::exchange(isInBackground_, isInBackground) == isInBackground) return;
    if (isInBackground) {
        // The touch is cancelled before the program is told, so no finger stays down in the
        // background.
        input_.cancelTouches();
        program_.onBackground();
    } else {
        program_.onForeground();
    }
}

}  // namespace engine
