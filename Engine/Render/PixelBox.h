#pragma once

#include <algorithm>
#include <cmath>

#include "Core/Geometry.h"

namespace engine {

// The nearest pixel edge. Layouts often put an edge in the very middle of a pixel, so the tie lies
// a little aside, where rounding errors cannot send two neighbours different ways.
inline int nearestEdge(float position) {
    constexpr float kTie = 0.513f;
    constexpr float kFarAway = 1e8f;
    return static_cast<int>(std::floor(std::fmin(std::fmax(position + kTie, -kFarAway), kFarAway)));
}

// Whole pixels of a frame, from its bottom left; the right and top edges are outside.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static PixelBox nearest(const Rect& area) {
        return {nearestEdge(area.x), nearestEdge(area.y), nearestEdge(area.right()),
                nearestEdge(area.top())};
    }
    static PixelBox around(const Rect& area) {
        return nearest({area.x - 1, area.y - 1, area.width + 2, area.height + 2});
    }

    bool operator==(const PixelBox&) const = default;
    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool isEmpty() const { return right <= left || top <= bottom; }
    Rect rect() const {
        return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width()),
                static_cast<float>(height())};
    }
    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom),
                std::min(right, other.right), std::min(top, other.top)};
    }
    bool overlaps(const PixelBox& other) const { return !within(other).isEmpty(); }
};

}  // namespace engine
