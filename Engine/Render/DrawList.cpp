/*
 * Gathers quads into batches by material and draws them later, with the same result as drawing
 * each quad at once. A frame starts with begin(), which drops old batches and asks for a black
 * background; add() turns quads into triangles in clip space, and flush() clears what is needed
 * and sends the batches. flush() may come several times in a frame: it leaves the list empty, and
 * what is already drawn stays.
 */
#include "Render/DrawList.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Bounds the cost of add() in a long list; giving up early costs no more than another draw call.
constexpr std::size_t kBatchesSearched = 48;
constexpr std::array kCorners{kBottomLeft, kBottomRight, kTopLeft,
                              kTopLeft,    kBottomRight, Point{1, 1}};

Colour premultiplied(Colour colour) {
    const auto scaled = [&](int channel) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        return static_cast<std::uint8_t>((channel * colour.alpha + 127) / 255);
    };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

Point pointIn(const Rect& rect, Point fraction) {
    return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
}

void setEnabled(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

}  // namespace

void DrawList::begin(const PixelBox& frame) {
    frame_ = frame;
    isStencilCleared_ = false;
    cover(kBlack);
    glViewport(0, 0, frame.width(), frame.height());
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void DrawList::add(const Material& material, const PixelBox& bounds, std::span<const Quad> quads) {
    const PixelBox visible = bounds.within(material.clip.box);
    if (visible.isEmpty() || quads.empty()) return;
    Batch& batch = batchFor(material, visible);
    batch.bounds.push_back(visible);

    const Size frame = frame_.rect().size();
    // Pixels run from 0 to the frame's size, clip space from -1 to 1: in a frame 800 wide, x = 200
    // becomes 200 * 2 / 800 - 1 = -0.5.
    const Transform toClipSpace{.a = 2 / frame.width, .d = 2 / frame.height, .tx = -1, .ty = -1};
    for (const Quad& quad : quads) {
        const Transform transform = toClipSpace * quad.transform;
        const Colour colour = premultiplied(quad.colour);
        for (const Point corner : kCorners) {
            batch.vertices.push_back({transform.apply(pointIn(quad.area, corner)),
                                      pointIn(quad.texels, {corner.x, 1 - corner.y}), quad.limits,
                                      colour});
        }
    }
}

DrawList::Batch& DrawList::batchFor(const Material& material, const PixelBox& bounds) {
    const auto isInTheWay = [&](const PixelBox& other) { return other.overlaps(bounds); };
    // Goes back from the newest batch. Joining an older one puts the quad beneath all later
    // batches, so the search ends at the first of another material that overlaps it. An overlap
    // within its own batch does no harm, as vertices keep their order.
    for (std::size_t back = 1; back <= std::min(batches_.size(), kBatchesSearched); ++back) {
        Batch& batch = batches_[batches_.size() - back];
        if (batch.material == material) return batch;
        if (std::ranges::any_of(batch.bounds, isInTheWay)) break;
    }
    return batches_.emplace_back(Batch{material});
}

void DrawList::cover(std::optional<Colour> colour) {
    batches_.clear();
    background_ = colour;
}

void DrawList::flush() {
    clear();
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches_) draw(batch);
    batches_.clear();
}

void DrawList::clear() {
    GLbitfield buffers = 0;
    if (const auto colour = std::exchange(background_, std::nullopt)) {
        const auto level = [](float channel) { return channel / 255; };
        glClearColor(level(colour->red), level(colour->green), level(colour->blue), 1);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    const auto isMask = [](const Batch& batch) { return batch.material.stencilStep != 0; };
    // At most once a frame: a second clear would wipe the marks of ellipses that are still open.
    if (!isStencilCleared_ && std::ranges::any_of(batches_, isMask)) {
        isStencilCleared_ = true;
        buffers |= GL_STENCIL_BUFFER_BIT;
    }
    // The scissor would limit glClear as well.
    glDisable(GL_SCISSOR_TEST);
    if (buffers) glClear(buffers);
}

void DrawList::draw(const Batch& batch) {
    const Material& material = batch.material;
    const Clip& clip = material.clip;
    glScissor(clip.box.left, clip.box.bottom, clip.box.width(), clip.box.height());
    setEnabled(GL_BLEND, !material.isOpaque);
    setEnabled(GL_STENCIL_TEST, clip.oval.has_value());
    if (clip.oval) {
        const int step = material.stencilStep;
        // At depth 2, the opening mask raises pixels from 1 to 2, the content is drawn where there
        // is 2, and the closing mask lowers 2 to 1.
        glStencilFunc(GL_EQUAL, step > 0 ? clip.depth - 1 : clip.depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, step == 0 ? GL_KEEP : step > 0 ? GL_INCR : GL_DECR);
    }
    if (material.picture) material.picture->bind(material.filter);
    shaders_.drawTriangles(batch.vertices, material.shading, clip.oval);
}

}  // namespace engine
