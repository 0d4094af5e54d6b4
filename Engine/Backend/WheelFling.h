#pragma once

#include <optional>

#include "Scene/Input.h"

namespace engine {

// Turns the mouse wheel into a finger that drags a short way, slows down, and is cancelled rather
// than lifted, so that it never taps.
class WheelFling {
public:
    explicit WheelFling(Input& input) : input_(input) {}

    // Positive notches turn towards the top of a list.
    void turn(Point pointer, float notches);
    // Once a frame.
    void advance(double seconds);
    void stop();

private:
    Input& input_;
    // Where the next finger goes down.
    std::optional<Point> pointer_;
    std::optional<Point> finger_;
    float wayLeft_ = 0;
};

}  // namespace engine
