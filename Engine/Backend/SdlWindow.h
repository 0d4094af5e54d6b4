#pragma once

#include <functional>
#include <memory>

#include "Render/Image.h"
#include "Scene/Display.h"

struct SDL_Window;

namespace engine {

class GlPainter;

// A desktop window of fixed size with an OpenGL ES 2 context. It starts and stops SDL's video and
// events. Main thread only; it must outlast everything that holds a texture.
class SdlWindow final : public Display {
public:
    // A desktop has no soft keyboard to show, but `onKeyboard` hears when typing starts and stops.
    SdlWindow(SurfaceFormat format, std::function<void(bool shown)> onKeyboard);
    ~SdlWindow() override;

    bool isOpen() const override { return painter_ != nullptr; }
    // An empty frame stands for the largest 3:5 one that the screen has room for. Failure is
    // logged.
    bool open(const std::string& title, Size frame, float zoom) override;
    Size pixelSize() const override { return pixelSize_; }
    void show(const std::function<void(Painter&)>& draw) override;
    void setKeyboardShown(bool shown) override;

    // One frame of what `draw` paints, read back instead of shown.
    Image photograph(const std::function<void(Painter&)>& draw);
    // In the units of mouse events, which on a dense screen are larger than pixels.
    Size pointerArea() const;
    // Some window managers impose a size of their own.
    void measure();

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    SurfaceFormat format_;
    std::function<void(bool)> onKeyboard_;
    std::unique_ptr<SDL_Window, Closer> window_;
    std::unique_ptr<void, Closer> context_;
    std::unique_ptr<GlPainter> painter_;
    Size pixelSize_;
    bool isKeyboardShown_ = false;
};

}  // namespace engine
