#pragma once

#include <cmath>

#include "Utils/Prelude.h"

enum GestureState { GestureUndecided, GestureAccepted, GestureRejected };

// Decides, once a touch, whether a drag is a view's own or belongs to a view that crosses it.
class Gesture {
public:
    enum class Axis { None, Horizontal, Vertical };

    void begin(Point location) {
        gestureState = GestureUndecided;
        touchBeganLocation = location;
    }

    // Whether the view may follow this move. A drag that runs mostly along `foreign` is rejected.
    bool accepts(Point location, Axis foreign) {
        if (gestureState == GestureUndecided &&
            engine::distance(location, touchBeganLocation) > kDeadZone) {
            const float dx = std::abs(location.x - touchBeganLocation.x);
            const float dy = std::abs(location.y - touchBeganLocation.y);
            const bool isForeign =
                (foreign == Axis::Horizontal && dy < dx) || (foreign == Axis::Vertical && dx < dy);
            gestureState = isForeign ? GestureRejected : GestureAccepted;
        }
        return gestureState == GestureAccepted;
    }

    bool isRejected() const { return gestureState == GestureRejected; }

private:
    static constexpr float kDeadZone = 20;

    GestureState gestureState = GestureUndecided;
    Point touchBeganLocation;
};
