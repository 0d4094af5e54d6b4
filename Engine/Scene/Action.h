#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "Core/Geometry.h"

namespace engine {

class Node;

// A description of what a node does over time. It is a plain value: running it changes nothing in
// it, so one action can run any number of times, on any nodes.
struct Action {
    // Moves the node to a point of its step, from 0 to 1. The last call is always with 1.
    using Tween = std::function<void(Node&, float progress)>;

    struct Step {
        double seconds = 0;
        // Runs when the step is reached; may be empty, and may return an empty tween.
        std::function<Tween(Node&)> begin;
        float easeRate = 1;
    };

    std::vector<Step> steps;
    bool repeats = false;
};

Action moveTo(double seconds, Point position);
Action moveBy(double seconds, Point offset);
Action scaleTo(double seconds, float scale);
Action scaleBy(double seconds, float factor);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action delay(double seconds);
// The callback may remove any node or action, its own included.
Action call(std::function<void()> callback);

// Progress t becomes t^(1 / rate).
Action easeOut(Action action, float rate);
Action sequence(std::initializer_list<Action> actions);
Action forever(Action action);
// Calls back once in every interval, for as long as the node is in the scene.
Action every(double seconds, std::function<void()> callback);

}  // namespace engine
