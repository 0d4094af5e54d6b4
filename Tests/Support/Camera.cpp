/*
 * Paints a frame into an off-screen EGL surface and reads it back as an image. One Camera serves
 * the whole process: it opens the display and context once, swaps the surface when another size is
 * asked for, and keeps one painter throughout. Every EGL step that fails ends the process with a
 * message.
 */
#include "Support/Camera.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "Render/GlPainter.h"

namespace test {
namespace {

// The step completes the sentence "The camera cannot ...". Call this straight after the EGL call
// it checks, since eglGetError tells only of the latest one.
void require(bool isDone, const char* step) {
    if (isDone) return;
    std::fprintf(stderr, "The camera cannot %s (EGL error 0x%x)\n", step, eglGetError());
    std::abort();
}

class Camera {
public:
    Camera() {
        openContext();
        // GL calls work only with a current context, so a surface of one pixel is bound before the
        // painter is made.
        useSurface({1, 1});
        painter_.emplace();
    }

    ~Camera() { painter_.reset(); }

    engine::Image take(engine::Size pixels, const std::function<void(engine::Painter&)>& draw) {
        useSurface(pixels);
        // An empty frame in between, or the painter would take two photographs for an animation.
        painter_->beginFrame(pixels);
        painter_->beginFrame(pixels);
        draw(*painter_);
        painter_->endFrame();
        return painter_->readFrame();
    }

private:
    void openContext() {
#ifdef __SANITIZE_ADDRESS__
        // The driver keeps what it allocates while it starts.
        const __lsan::ScopedDisabler driverOnly;
#endif
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        require(eglInitialize(display_, nullptr, nullptr), "start EGL");

        // Pairs of name and value, closed by EGL_NONE. The sizes are minimums, so a format with
        // more bits will also do.
        constexpr std::array kFormat{EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES2_BIT,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_STENCIL_SIZE,
                                     8,
                                     EGL_NONE};
        EGLint count = 0;
        eglChooseConfig(display_, kFormat.data(), &config_, 1, &count);
        // At most one format is asked for, so count is 1 or, when nothing fits, still 0.
        require(count == 1, "find a pixel format");

        constexpr std::array kVersion{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kVersion.data());
        require(context_ != EGL_NO_CONTEXT, "make a context");
    }

    void useSurface(engine::Size pixels) {
        if (pixels != size_) {
            // The old surface is still current here; EGL puts off its real destruction until
            // eglMakeCurrent below binds the new one.
            if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
            const std::array sides{EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
                                   static_cast<EGLint>(pixels.height), EGL_NONE};
            surface_ = eglCreatePbufferSurface(display_, config_, sides.data());
            size_ = pixels;
        }
        require(eglMakeCurrent(display_, surface_, surface_, context_), "use its surface");
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    engine::Size size_;
    std::optional<engine::GlPainter> painter_;
};

}  // namespace

engine::Image photograph(engine::Size pixels, const std::function<void(engine::Painter&)>& draw) {
    // A context can be current in only one thread at a time, so a call from a second thread would
    // fail in eglMakeCurrent and abort.
    static Camera camera;
    return camera.take(pixels, draw);
}

}  // namespace test
