#pragma once

#include "Backend/WheelFling.h"
#include "Scene/Director.h"

union SDL_Event;
struct SDL_Keysym;

namespace engine {

// Mouse and keyboard as a phone's input: the left button is the finger, the wheel a short fling
// and Esc the back key; typing and paste go to the attached text node.
class DesktopInput {
public:
    explicit DesktopInput(Director& director) : director_(director), wheel_(director.input()) {}

    // `window` is the window's size in the units of the event. Other events are ignored.
    void handle(const SDL_Event& event, Size window);
    // Once a frame.
    void advance(double seconds) { wheel_.advance(seconds); }
    void cancelTouches();

private:
    void press(const SDL_Keysym& key, bool isRepeat);
    void paste();

    Director& director_;
    WheelFling wheel_;
    bool isButtonDown_ = false;
};

}  // namespace engine
