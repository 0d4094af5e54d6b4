#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Utils/Prelude.h"

class BaseButtonScale;

// Whether a point of the canvas lies on a target. A node that is gone is never hit.
using HitTest = std::function<bool(Point)>;

// The edges of the area do not count.
HitTest hitArea(Rect area);
HitTest hitButton(const BaseButtonScale* button, Point margin = {});
HitTest hitNode(const Node* node);
HitTest hitNode(const Node* node, Size box);
// Unlike hitNode, this follows the scale of the node, which must be anchored at its centre.
HitTest hitAsDrawn(const Node* node);

// Turns press, move and release into a tap on one of an owner's targets: a tap counts only when it
// ends on the target where it began.
class TapTracker {
public:
    static constexpr int kNone = -1;
    static constexpr float kSlipLimit = 20;

    // What a finger that strays from its starting point does to the tap.
    enum class Slip { Ignored, CancelsBeyondLimit, CancelsAtLimit, CancelsWhenReleasedBeyondLimit };

    Slip slip = Slip::Ignored;

    // Targets are tried in the order added. One target may have several tests.
    void add(int target, HitTest test) { tests.push_back({target, std::move(test)}); }
    void clear();

    // True when a target was hit.
    bool press(const Touch& touch);
    void move(const Touch& touch);
    std::optional<int> release(const Touch& touch);
    void cancel() { pressedIndex = kNone; }

private:
    struct Test {
        int target;
        HitTest hits;
    };

    std::vector<Test> tests;
    int pressedIndex = kNone;
    Point touchStart;
};
