/*
 * Turns paint calls into quads in pixels, counted from the bottom left, and passes them to a
 * DrawList, which draws them at endFrame() or readFrame(). beginFrame() must come first, as it
 * sets the frame and the bottom of the clip stack; a push then adds a clip already cut to the one
 * beneath, so the top alone says where to paint. Upright rectangles snap to whole pixels, while
 * turned ones keep their exact corners. Textures are uploaded when first needed, and the names of
 * dead ones wait in a shared bin until emptyBin().
 */
#include "Render/GlPainter.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <utility>

#include "Render/Texture.h"

namespace engine {
namespace {

// In pixels. Up to this thickness a rectangle is a line.
constexpr float kThickestLine = 6;
// Below this scale, plain filtering would skip pixels of the picture.
constexpr float kMipmapScale = 0.5f;

// Uses only the scale and the shift, so `upright` must not turn or skew.
Rect mapped(const Rect& rect, const Transform& upright) {
    return Rect::at(upright.apply(rect.origin()),
                    {rect.width * upright.a, rect.height * upright.d});
}

// Like PixelBox::nearest, but a line is equally thick wherever it lies, and never vanishes.
PixelBox keepingLines(const Rect& area) {
    const auto isLine = [](float length) { return length > 0 && length <= kThickestLine; };
    const auto thickness = [](float length) { return std::max(1, nearestEdge(length)); };
    PixelBox box = PixelBox::nearest(area);
    // The far edge follows from the rounded length alone, not from where the area lies. A length
    // of 0 is no line and may stay empty.
    if (isLine(area.width)) box.right = box.left + thickness(area.width);
    if (isLine(area.height)) box.top = box.bottom + thickness(area.height);
    return box;
}

// The part of `source` that falls on `part` when all of it is stretched over `whole`.
Rect sourceOf(const Rect& part, const Rect& whole, const Rect& source) {
    // With 100 source pixels over 200, a part that starts 2 pixels in starts 1 pixel into the
    // source. The tops are compared because `source` counts downwards and the other two upwards.
    const float across = source.width / whole.width;
    const float down = source.height / whole.height;
    return {source.x + (part.x - whole.x) * across, source.y + (whole.top() - part.top()) * down,
            part.width * across, part.height * down};
}

// The middles of the outermost pixels of `source`, or of the mipmap's larger ones.
Rect readableIn(const Rect& source, float margin) {
    return Rect::around(source.centre(), {std::max(source.width - 2 * margin, 0.0f),
                                          std::max(source.height - 2 * margin, 0.0f)});
}

bool isAlike(Size a, Size b) {
    constexpr float kTolerance = 0.01f;
    return std::abs(a.width - b.width) < kTolerance && std::abs(a.height - b.height) < kTolerance;
}

}  // namespace

GlPainter::GlPainter() : writer_(std::make_unique<TextWriter>(list_, bin_)) {}

GlPainter::~GlPainter() {
    // The writer goes first, so that whatever it leaves in the bin is deleted here, while the
    // context is still current.
    writer_.reset();
    emptyBin();
}

void GlPainter::beginFrame(Size pixels) {
    frame_ = PixelBox::nearest(Rect::at({}, pixels));
    clips_ = {Clip{frame_}};
    list_.begin(frame_);
    writer_->beginFrame();
    // Follows list_.begin(), which lets go of leftover batches and may so send the last of their
    // pictures to the bin.
    emptyBin();
}

void GlPainter::endFrame() {
    list_.flush();
    // Off screen a swap does nothing, and the driver would pile up the frames' commands.
    glFlush();
}

Image GlPainter::readFrame() {
    list_.flush();
    Image image = Image::blank(frame_.width(), frame_.height());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.data() + image.offsetOf(0, y); };
    // GL gives the bottom row first, an Image has the top row first. With 5 rows, 0 and 4 change
    // places, then 1 and 3; row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    return image;
}

void GlPainter::fill(const Rect& target, const Transform& transform, Colour colour) {
    // Under an ellipse the box is not painted in full, so the fill must not count as opaque, nor
    // replace the whole frame below.
    const Material material{.clip = clip(), .isOpaque = colour.alpha == 255 && !clip().oval};
    if (!transform.isUpright()) {
        list_.add(material, PixelBox::around(transform.bounds(target)),
                  {{Quad{transform, target, colour}}});
        return;
    }
    const PixelBox box = keepingLines(mapped(target, transform)).within(clip().box);
    if (material.isOpaque && coversFrame(box)) return list_.cover(colour);
    list_.add(material, box, {{Quad{{}, box.rect(), colour}}});
}

void GlPainter::draw(Texture& texture, const Rect& source, const Rect& target,
                     const Transform& transform, Colour tint) {
    const bool isWhole = source == Rect::at({}, texture.size());
    // The lengths of the transformed sides, which hold for turned pictures too.
    const Size size{target.width * std::hypot(transform.a, transform.b),
                    target.height * std::hypot(transform.c, transform.d)};
    if (tint.alpha == 0 || size.width <= 0 || size.height <= 0) return;
    // The larger of the two scales, so the mipmap is chosen only if the picture shrinks below half
    // in both directions: 256 pixels on 100 give 0.39.
    const float scale = std::max(size.width / source.width, size.height / source.height);

    Filter filter = scale < kMipmapScale ? Filter::Mipmap : Filter::Linear;
    Quad quad{transform, target, tint};
    Rect shown = source;
    PixelBox box = PixelBox::around(transform.bounds(target));
    if (transform.isUpright()) {
        const Rect area = mapped(target, transform);
        box = isWhole ? keepingLines(area) : PixelBox::nearest(area);
        quad = {{}, box.rect(), tint};
        // One source pixel for each screen pixel: the picture moves as a whole to the snapped box
        // and stays sharp. Thin pictures that miss this test are stretched over the box with all
        // of `source`.
        if (isAlike(size, source.size()) && isAlike(size, quad.area.size())) {
            filter = Filter::Nearest;
        } else if (std::min(size.width, size.height) > kThickestLine) {
            // Only the edges snap; the picture keeps its size and glides between the pixels.
            shown = sourceOf(quad.area, area, source);
        }
    }
    // Tested before pictureOf(), so that a picture out of sight is not uploaded.
    if (!box.overlaps(clip().box)) return;
    const std::shared_ptr<GlPicture> picture = pictureOf(texture);
    if (!picture) return;

    const Transform toTexels{.a = 1 / texture.size().width, .d = 1 / texture.size().height};
    // Half a pixel inside the edge, linear filtering does not yet mix in a neighbour. A mipmap
    // pixel spans more of the source, so the margin grows as the scale falls: 6 source pixels at
    // 0.25.
    const float margin = filter == Filter::Mipmap ? 1.5f / scale : 0.5f;
    const Rect readable = mapped(readableIn(source, margin), toTexels);
    quad.texels = mapped(shown, toTexels);
    quad.limits = {readable.origin(), Point{readable.right(), readable.top()}};

    const bool isOpaque = picture->isOpaque() && tint.alpha == 255 && !clip().oval;
    // Must come before add(), or it would drop this quad as well. A turned picture does not
    // qualify, since its box is larger than what it paints.
    if (isOpaque && transform.isUpright() && coversFrame(box)) list_.cover(std::nullopt);
    const Shading shading = isWhole ? Shading::Picture : Shading::PicturePart;
    list_.add({clip(), shading, isOpaque, picture, filter}, box, {{quad}});
}

bool GlPainter::write(const TextRun& run, const Transform& transform, Colour colour) {
    return writer_->write(run, transform, colour, clip());
}

void GlPainter::pushClip(const Rect& area, const Transform& transform) {
    Clip inner = clip();
    inner.box = inner.box.within(PixelBox::nearest(transform.bounds(area)));
    clips_.push_back(inner);
}

void GlPainter::pushEllipseClip(const Rect& bounds, const Transform& transform) {
    const Point centre = bounds.centre();
    // Takes the unit circle to the ellipse in pixels; the inverse takes a pixel back, to be
    // compared with that circle. The radius is the geometric mean of the half-axes: 200 by 50
    // pixels give sqrt(100 * 25) = 50.
    const Transform fromUnit =
        transform * Transform{bounds.width / 2, 0, 0, bounds.height / 2, centre.x, centre.y};
    const Transform toUnit = fromUnit.inverse();
    const Oval oval{{toUnit.a, toUnit.b, 0, toUnit.c, toUnit.d, 0, toUnit.tx, toUnit.ty, 1},
                    std::sqrt(std::abs(fromUnit.a * fromUnit.d - fromUnit.b * fromUnit.c))};
    // A flat ellipse gets an empty box, so nothing is drawn inside it, its masks included. The
    // depth still grows, to match popClip().
    const PixelBox box = oval.radius > 0 ? PixelBox::around(transform.bounds(bounds)) : PixelBox{};
    clips_.push_back({clip().box.within(box), clip().depth + 1, oval});
    addMask(1);
}

void GlPainter::popClip() {
    // Only an ellipse raises the depth. The closing mask needs the ellipse's own clip, so it is
    // added before the pop. The frame's clip must stay, so each pop needs an earlier push.
    if (clip().depth > clips_[clips_.size() - 2].depth) addMask(-1);
    clips_.pop_back();
}

bool GlPainter::coversFrame(const PixelBox& box) const {
    return box.within(clip().box) == frame_;
}

std::shared_ptr<GlPicture> GlPainter::pictureOf(Texture& texture) {
    if (!texture.uploaded_) {
        // The pixels move out of the texture, so they are uploaded once and belong to this painter
        // from then on; another painter gets null and draws nothing.
        texture.uploaded_ = std::make_shared<GlPicture>(std::exchange(texture.image_, {}), bin_);
    }
    return texture.uploaded_->belongsTo(bin_) ? texture.uploaded_ : nullptr;
}

void GlPainter::addMask(int stencilStep) {
    // Transparent, so blending leaves the colours alone. The mask spans the whole clip box, which
    // keeps later quads there from joining a batch that is drawn before it.
    list_.add({.clip = clip(), .shading = Shading::Mask, .stencilStep = stencilStep}, clip().box,
              {{Quad{{}, clip().box.rect(), kTransparent}}});
}

void GlPainter::emptyBin() {
    glDeleteTextures(static_cast<GLsizei>(bin_->size()), bin_->data());
    bin_->clear();
}

}  // namespace engine
