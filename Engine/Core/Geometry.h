#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// The origin is at the bottom left and y grows upwards, unless a declaration says otherwise.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
};

inline float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Point origin, Size size) {
        return {origin.x, origin.y, size.width, size.height};
    }
    static constexpr Rect around(Point centre, Size size) {
        return at(centre - size.centre(), size);
    }

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point centre() const { return origin() + size().centre(); }

    // The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    // The edges count as outside.
    constexpr bool encloses(Point p) const {
        return p.x > x && p.x < right() && p.y > y && p.y < top();
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Neither turned nor mirrored.
    constexpr bool isUpright() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    // The smallest upright rectangle round the mapped one.
    Rect bounds(const Rect& rect) const;
    // `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    // A transform that flattens the plane has none: its result maps every point far away.
    Transform inverse() const;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    bool operator==(const Colour&) const = default;
    constexpr Colour faded(std::uint8_t opacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(alpha * opacity / 255)};
    }
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kTransparent{0, 0, 0, 0};

// Anchors: fractions of a node's size.
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottomCentre{0.5f, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kMiddleLeft{0, 0.5f};
inline constexpr Point kCentre{0.5f, 0.5f};
inline constexpr Point kMiddleRight{1, 0.5f};
inline constexpr Point kTopLeft{0, 1};

}  // namespace engine
