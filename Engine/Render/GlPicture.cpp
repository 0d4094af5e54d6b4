/*
 * Owns one GL texture, made from an image or as an empty square of coverage. The private
 * constructor creates and binds it, so the public ones can fill it at once. The destructor makes
 * no GL call: it leaves the name in the painter's bin, which the picture holds only weakly.
 */
#include "Render/GlPicture.h"

#include <GLES2/gl2.h>
#include <string_view>

namespace engine {
namespace {

// Returns whether every pixel is opaque.
bool premultiply(Image& image) {
    bool isOpaque = true;
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kChannels) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        isOpaque = false;
        // A fully transparent pixel becomes 0 in all channels, so filtering cannot bring its
        // hidden colour into its neighbours.
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + 127) / 255;
    }
    return isOpaque;
}

// Plain OpenGL ES 2 makes mipmaps only for sides that are powers of two.
bool canMipmapAnySize() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions &&
           std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

}  // namespace

GlPicture::GlPicture(const std::shared_ptr<TextureBin>& bin) : bin_(bin) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // OpenGL ES 2 needs clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of coverage have one byte a pixel and no padding; setCoverage() relies on this too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GlPicture::GlPicture(Image image, const std::shared_ptr<TextureBin>& bin) : GlPicture(bin) {
    isOpaque_ = premultiply(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

GlPicture::GlPicture(int side, const std::shared_ptr<TextureBin>& bin) : GlPicture(bin) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, side, side, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
}

GlPicture::~GlPicture() {
    // If the painter is gone, so is the bin, and the name is dropped.
    if (const auto bin = bin_.lock()) bin->push_back(name_);
}

void GlPicture::setCoverage(int x, int y, int width, int height, const std::uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_ALPHA, GL_UNSIGNED_BYTE, coverage);
}

void GlPicture::bind(Filter filter) {
    glBindTexture(GL_TEXTURE_2D, name_);
    // Made at first need, so that pictures never drawn small do without.
    if (filter == Filter::Mipmap && !hasMipmaps_ && canMipmapAnySize()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps_ = true;
    }
    const GLint plain = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    // A mipmap filter on a texture without mipmaps would leave it incomplete, so linear filtering
    // stands in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmap && hasMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : plain);
}

}  // namespace engine
