#pragma once

#include <functional>
#include <string>

#include "Core/Geometry.h"

namespace engine {

class Painter;

// Bits a pixel.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

// Where frames are shown: a window, or nothing at all in a test.
class Display {
public:
    virtual ~Display() = default;

    virtual bool isOpen() const = 0;
    // Opens it `frame` times `zoom` pixels large; false when that fails.
    virtual bool open(const std::string& title, Size frame, float zoom) = 0;
    virtual Size pixelSize() const = 0;

    // Shows one frame of what `draw` paints.
    virtual void show(const std::function<void(Painter&)>& draw) = 0;
    virtual void setKeyboardShown(bool shown) = 0;
};

}  // namespace engine
