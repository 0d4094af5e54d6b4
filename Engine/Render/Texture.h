#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/Counted.h"
#include "Core/Geometry.h"
#include "Render/Image.h"

namespace engine {

class GlPicture;

// A picture that can be drawn. Main thread only; it needs no GL context until it is first drawn,
// and then hands its pixels over to that painter for good.
class Texture : public Counted {
public:
    // The picture in the file (see resourcePath), shared with everybody who shows it. Null when
    // the file is missing, is no PNG or JPEG, or is too large.
    static Shared<Texture> load(const std::string& path);
    // The same for a file's content, which is not shared.
    static Shared<Texture> decode(std::string_view bytes);

    // Lets the cache go of the pictures that nobody else holds.
    static void releaseUnused();

    explicit Texture(Image image);

    Size size() const { return size_; }
    // Empty unless it was loaded from one.
    const std::string& file() const { return file_; }

private:
    friend class GlPainter;

    Size size_;
    std::string file_;
    Image image_;
    std::shared_ptr<GlPicture> uploaded_;
};

}  // namespace engine
