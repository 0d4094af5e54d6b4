/*
 * Does the matrix work of Transform: mapped bounds, composition and inversion.
 */
#include "Core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::bounds(const Rect& rect) const {
    // All four corners are needed, since after a turn any of them may be the outermost.
    const Point p = apply(rect.origin());
    const Point q = apply({rect.right(), rect.y});
    const Point r = apply({rect.x, rect.top()});
    const Point s = apply({rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e6f;
    const float det = a * d - b * c;
    // A scale of zero, for one, makes the determinant zero; the fixed far point then avoids a
    // division by it and keeps hit tests from matching.
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
