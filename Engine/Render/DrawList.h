#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Render/GlPicture.h"
#include "Render/PixelBox.h"
#include "Render/Shaders.h"

namespace engine {

// What is left to draw on.
struct Clip {
    PixelBox box;
    // How many ellipses enclose it: the stencil's value there.
    int depth = 0;
    // The innermost of them.
    std::optional<Oval> oval = {};

    bool operator==(const Clip&) const = default;
};

// Quads of one material can share a draw call.
struct Material {
    Clip clip;
    Shading shading = Shading::Solid;
    bool isOpaque = false;
    std::shared_ptr<GlPicture> picture = {};
    Filter filter = Filter::Nearest;
    // What a mask adds to the stencil: 1 or -1.
    int stencilStep = 0;

    bool operator==(const Material&) const = default;
};

struct Quad {
    // Leads to pixels.
    Transform transform;
    Rect area;
    Colour colour;
    // Texture coordinates, from the top left.
    Rect texels = {};
    std::array<Point, 2> limits = {};
};

// Collects a frame's quads and sends them to GL in few calls: a quad joins an earlier batch of its
// material when nothing drawn since then overlaps it.
class DrawList {
public:
    void begin(const PixelBox& frame);
    // `bounds` holds every pixel that the quads can touch.
    void add(const Material& material, const PixelBox& bounds, std::span<const Quad> quads);
    // Forgets what has been collected, as the whole frame is about to be covered: by a colour, or
    // without one by the next quad.
    void cover(std::optional<Colour> colour);
    void flush();

private:
    struct Batch {
        Material material;
        std::vector<Vertex> vertices = {};
        std::vector<PixelBox> bounds = {};
    };

    Batch& batchFor(const Material& material, const PixelBox& bounds);
    void clear();
    void draw(const Batch& batch);

    Shaders shaders_;
    PixelBox frame_;
    std::vector<Batch> batches_;
    std::optional<Colour> background_;
    bool isStencilCleared_ = false;
};

}  // namespace engine
