#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "Core/Geometry.h"

namespace engine {

// What gives a pixel its colour. Each is a program of its own, since a software renderer pays for
// every instruction at every pixel.
enum class Shading { Solid, Picture, PicturePart, Glyphs, Mask };

struct Vertex {
    // In GL's clip space.
    Point position;
    Point texel;
    // The lowest and highest texture coordinates that a PicturePart may read.
    std::array<Point, 2> limits;
    // Premultiplied.
    Colour colour;
};

// An ellipse along whose edge the drawing fades out within a pixel.
struct Oval {
    // From pixels to the space in which it is the unit circle, by columns.
    std::array<float, 9> toUnit{};
    // In pixels.
    float radius = 0;

    bool operator==(const Oval&) const = default;
};

// The GL programs, each compiled when first used. Needs the context that it was made in.
class Shaders {
public:
    Shaders() = default;
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    void drawTriangles(std::span<const Vertex> vertices, Shading shading,
                       const std::optional<Oval>& oval);

private:
    std::map<std::pair<Shading, bool>, unsigned> programs_;
};

}  // namespace engine
