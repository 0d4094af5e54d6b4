#include "Render/Image.h"

#include <SDL_image.h>
#include <cstring>

#include "Render/Surface.h"

namespace engine {
namespace {

constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
constexpr std::string_view kJpegStart = "\xff\xd8";

// Big-endian; bytes past the end are left out.
std::size_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::size_t number = 0;
    for (std::size_t i = offset; i < offset + length && i < bytes.size(); ++i) {
        number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
    }
    return number;
}

bool areSidesAllowed(std::string_view bytes, std::size_t offset, std::size_t length) {
    return numberAt(bytes, offset, length) <= kMaxImageSide &&
           numberAt(bytes, offset + length, length) <= kMaxImageSide;
}

// The decoders allocate whatever a header claims, so the claim is read here first.
bool isAllowedPng(std::string_view bytes) {
    return bytes.starts_with(kPngStart) && areSidesAllowed(bytes, kPngStart.size(), 4);
}

bool isAllowedJpeg(std::string_view bytes) {
    if (!bytes.starts_with(kJpegStart)) return false;
    for (std::size_t at = kJpegStart.size(); numberAt(bytes, at, 1) == 0xFF;) {
        const std::size_t marker = numberAt(bytes, at + 1, 1);
        const bool isPadding = marker == 0xFF;
        const bool isTable = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
        if (isPadding) {
            ++at;
        } else if (isTable || marker >= 0xE0) {
            at += 2 + numberAt(bytes, at + 2, 2);
        } else {
            const bool isFrame = (marker & 0xF0) == 0xC0;
            return isFrame && areSidesAllowed(bytes, at + 5, 2);
        }
    }
    return false;
}

Surface decodeSurface(std::string_view bytes) {
    const bool isPng = isAllowedPng(bytes);
    if (!isPng && !isAllowedJpeg(bytes)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    Surface surface = decodeSurface(bytes);
    if (surface &&
        (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image = Image::blank(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y, row += surface->pitch) {
        std::memcpy(&image.pixels[image.offsetOf(0, y)], row, image.offsetOf(0, 1));
    }
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    // SDL only reads the pixels, but has no way to say so.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
        8 * Image::kChannels, image.width * Image::kChannels, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
