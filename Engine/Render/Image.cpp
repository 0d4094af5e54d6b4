#include "Render/Image.h"

#include <SDL_image.h>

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

// A surface on the image's own pixels.
Surface surfaceOn(Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 8 * Image::kChannels,
        image.width * Image::kChannels, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    const Surface decoded = decodeSurface(bytes);
    if (!decoded) return std::nullopt;
    // A copy that converts; it skips the pixels of a colour key, which so stay transparent.
    Image image = Image::blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOn(image).get(), nullptr) != 0) {
        return std::nullopt;
    }
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    // SDL only reads the pixels, but has no way to say so.
    const Surface surface = surfaceOn(const_cast<Image&>(image));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
