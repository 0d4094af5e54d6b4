/*
 * Brings up SDL, a window, its GL context and a painter in that order, and takes them down in
 * reverse, since each rests on the one before. The painter comes last, so isOpen, which tests it,
 * holds only once every step has worked. Showing and photographing both start a frame at the pixel
 * size that measure stored, so open must succeed before either.
 */
#include "Backend/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <string_view>
#include <utility>

#include "Backend/XErrorFilter.h"
#include "Core/Log.h"
#include "Render/GlPainter.h"

namespace engine {
namespace {

constexpr Size kShape{3, 5};
constexpr float kTallestWindow = 1200;
// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;

Size fittingSize() {
    float height = kTallestWindow;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        height = std::min({height, screen.h * kShareOfScreen,
                           screen.w * kShareOfScreen * kShape.height / kShape.width});
    }
    // Whole units keep the shape exact. With 1920 by 1080 usable, the height is 0.9 * 1080 = 972,
    // the unit 194 and the result 582 by 970; if the screen cannot be queried, it is 720 by 1200.
    const float unit = std::floor(height / kShape.height);
    return {unit * kShape.width, unit * kShape.height};
}

// Without a display SDL falls back on a window that nobody can see or close.
bool isInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint was chosen on purpose and passes. SDL must be initialised by
    // now, as the name is null before.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Must run before the window is created, because SDL reads these attributes then.
void requestFormat(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

bool cannotOpen(const std::string& reason) {
    logWarning("Cannot open a window: " + reason);
    return false;
}

}  // namespace

void SdlWindow::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlWindow::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

SdlWindow::SdlWindow(SurfaceFormat format, std::function<void(bool)> onKeyboard)
    : format_(format), onKeyboard_(std::move(onKeyboard)) {}

SdlWindow::~SdlWindow() {
    // Cleared by hand, because members are destroyed only after this body, when SDL_Quit would
    // already have shut down the video they use.
    painter_ = nullptr;
    context_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

bool SdlWindow::open(const std::string& title, Size frame, float zoom) {
    // SDL's defaults suit a full-screen game, not a small window among others.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    dropMessagesToGoneWindows();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return cannotOpen(SDL_GetError());
    if (isInvisibleByAccident()) return cannotOpen("there is no display");

    requestFormat(format_);
    if (frame == Size{}) frame = fittingSize();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(frame.width * zoom),
                                   static_cast<int>(frame.height * zoom),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // The context also stays null when the window failed, so one test covers both.
    if (!context_) return cannotOpen(SDL_GetError());
    measure();
    painter_ = std::make_unique<GlPainter>();
    return true;
}

void SdlWindow::show(const std::function<void(Painter&)>& draw) {
    painter_->beginFrame(pixelSize_);
    draw(*painter_);
    painter_->endFrame();
    SDL_GL_SwapWindow(window_.get());
}

Image SdlWindow::photograph(const std::function<void(Painter&)>& draw) {
    painter_->beginFrame(pixelSize_);
    draw(*painter_);
    // The buffers are not swapped, so the window goes on showing its last frame.
    return painter_->readFrame();
}

// SDL's text input stays on throughout, so that a field still takes typing after a minimising.
void SdlWindow::setKeyboardShown(bool shown) {
    // Only a change is reported, and the new state is stored before the callback runs.
    if (std::exchange(isKeyboardShown_, shown) != shown) onKeyboard_(shown);
}

Size SdlWindow::pointerArea() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::measure() {
    int width = 0;
    int height = 0;
    // On a dense screen this exceeds pointerArea: at a scale of two, a 600 by 1000 window has 1200
    // by 2000 pixels.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    pixelSize_ = {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
