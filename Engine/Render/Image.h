#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Geometry.h"

namespace engine {

inline constexpr int kMaxImageSide = 4096;

// Pixels in memory: RGBA, not premultiplied, the top row first.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Image blank(int width, int height) {
        const std::size_t count = static_cast<std::size_t>(width) * height;
        return {width, height, std::vector<std::uint8_t>(count * kChannels)};
    }

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * width + x) * kChannels;
    }
    // Counted from the top left.
    Colour at(int x, int y) const {
        const std::uint8_t* pixel = &pixels[offsetOf(x, y)];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

// Empty unless the bytes are a sound PNG or JPEG with no side over kMaxImageSide.
std::optional<Image> decodeImage(std::string_view bytes);

bool savePng(const Image& image, const std::string& path);

}  // namespace engine
