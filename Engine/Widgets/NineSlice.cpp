/*
 * Draws a picture in nine parts so that its borders keep their size while the middle stretches.
 * For each axis cut() gives four edges in the picture and four in the node, and draw() pairs them
 * up into rectangles. A picture that cannot be loaded gives no node.
 */
#include "Widgets/NineSlice.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Render/Painter.h"

namespace engine {
namespace {

// The edges of the three slices along one axis, in the picture and in the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Cuts cut(float pictureLength, float middleStart, float middleEnd, float length) {
    // Keeps the edges in order, 0 <= start <= end <= pictureLength, even if the middle reaches
    // outside the picture.
    const float start = std::clamp(middleStart, 0.0f, pictureLength);
    const float end = std::clamp(middleEnd, start, pictureLength);
    const float borders = start + pictureLength - end;
    // Borders that do not fit shrink together.
    const float factor = borders > length && borders > 0 ? length / borders : 1;
    // A picture of 30 with its middle from 10 to 20 gets the target edges 0, 10, 90, 100 in a
    // length of 100. In a length of 10 the factor is 0.5 and the edges are 0, 5, 5, 10.
    return {{0, start, end, pictureLength},
            {0, start * factor, length - (pictureLength - end) * factor, length}};
}

}  // namespace

Shared<NineSlice> NineSlice::create(const std::string& path, const Rect& middle, Size size) {
    Shared<Texture> texture = Texture::load(path);
    return texture ? make<NineSlice>(std::move(texture), middle, size) : nullptr;
}

NineSlice::NineSlice(Shared<Texture> texture, const Rect& middle, Size size)
    : texture_(std::move(texture)), middle_(middle) {
    setAnchor(kCentre);
    setSize(size);
}

void NineSlice::draw(Painter& painter, const Transform& toPixels) {
    const Cuts x = cut(texture_->size().width, middle_.x, middle_.right(), size().width);
    const Cuts y = cut(texture_->size().height, middle_.y, middle_.top(), size().height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{x.source[column], y.source[row],
                              x.source[column + 1] - x.source[column],
                              y.source[row + 1] - y.source[row]};
            // The first row belongs at the top of the node, where y is greatest, so the rows are
            // counted down from its height.
            const Rect target{x.target[column], size().height - y.target[row + 1],
                              x.target[column + 1] - x.target[column],
                              y.target[row + 1] - y.target[row]};
            if (target.width <= 0 || target.height <= 0) continue;
            painter.draw(*texture_, source, target, toPixels, kWhite.faded(opacity()));
        }
    }
}

}  // namespace engine
