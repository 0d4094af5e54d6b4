#pragma once

#include <map>
#include <string>
#include <vector>

#include "RandomPlayer/World.h"
#include "Res/Style.h"

namespace test {

// What a player does to the screen and the keyboard. Taps prefer what has seldom been tapped,
// and what led to a place that has seldom been visited.
class Hands {
public:
    Hands(Dice& dice, World& world) : dice_(dice), world_(world) {}

    void tap() { tapAt(aim()); }
    void tapAnywhere() { tapAt(anywhere()); }
    void doubleTap();
    // Keeps clear of the title bar, and so mostly stays on the screen.
    void tapInPage() { tapAt(aim(kTitleBarBottom)); }
    void tapAt(Point point);
    // A text in sight, if there is one.
    bool tapOneOf(const std::vector<std::string>& texts);
    void drag() { swipe(true); }
    void fling() { swipe(false); }
    // Brings what is further down the page into sight.
    void dragUp();
    void turnWheel();
    // Presses, moves or lifts one finger, and leaves it so for the events that follow.
    void moveOneFinger();
    void liftAllFingers();
    void pressBack();

    void type();
    // Puts a valid entry into every field in sight.
    void fillInForm();
    void showOrHideKeyboard();

private:
    struct Control {
        int taps = 0;
        std::string leadsTo;
    };

    Point aim(float top = kCanvas.height);
    Point anywhere();
    void swipe(bool restsAtEnd);
    void swipe(Point from, Point to, bool restsAtEnd);

    Dice& dice_;
    World& world_;
    Phone& phone_ = world_.phone;
    std::map<std::string, int> visits_;
    std::map<std::string, Control> controls_;
    Control* lastTapped_ = nullptr;
    std::map<int, Point> fingersDown_;
};

}  // namespace test
