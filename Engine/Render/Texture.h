#pragma once

#include <string>

#include "Core/Counted.h"
#include "Core/Geometry.h"

namespace engine {

// A picture that can be drawn. Main thread only; it needs no GL context until it is first drawn.
class Texture : public Counted {
public:
    // The picture in the file (see resourcePath), shared with everybody who shows it. Null when
    // the file is missing, is no PNG or JPEG, or is too large.
    static Shared<Texture> load(const std::string& path);

    // Lets the cache go of the pictures that nobody else holds.
    static void releaseUnused();

    Size size() const { return size_; }

private:
    Size size_;
};

}  // namespace engine
