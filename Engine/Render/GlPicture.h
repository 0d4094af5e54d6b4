#pragma once

#include <memory>
#include <vector>

#include "Render/Image.h"

namespace engine {

enum class Filter { Nearest, Linear, Mipmap };

// Names of GL textures that are no longer needed. Their painter deletes them when it next draws,
// so a picture may die at any time, even after its context.
using TextureBin = std::vector<unsigned>;

// A GL texture: premultiplied colours, or coverage alone.
class GlPicture {
public:
    GlPicture(Image image, const std::shared_ptr<TextureBin>& bin);
    // A square of coverage, to be filled by setCoverage.
    GlPicture(int side, const std::shared_ptr<TextureBin>& bin);
    ~GlPicture();
    GlPicture(const GlPicture&) = delete;
    GlPicture& operator=(const GlPicture&) = delete;

    bool isOpaque() const { return isOpaque_; }
    bool belongsTo(const std::shared_ptr<TextureBin>& bin) const { return bin_.lock() == bin; }

    void setCoverage(int x, int y, int width, int height, const std::uint8_t* coverage);
    void bind(Filter filter);

private:
    explicit GlPicture(const std::shared_ptr<TextureBin>& bin);

    std::weak_ptr<TextureBin> bin_;
    unsigned name_ = 0;
    bool isOpaque_ = false;
    bool hasMipmaps_ = false;
};

}  // namespace engine
