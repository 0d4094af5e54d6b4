/*
 * Translates SDL events into calls on the director's Input. handle converts window positions into
 * canvas positions and picks the call, while press deals with the keys that act by themselves and
 * not as text. The left button and the wheel exclude each other: pressing the button stops a
 * fling, and the wheel is ignored while the button is down.
 */
#include "Backend/DesktopInput.h"

#include <SDL.h>
#include <algorithm>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

// A copied line often brings its line break along, which would end the typing.
std::string asOneLine(std::string text) {
    // As unsigned values, the bytes of accented letters in UTF-8 lie above the space and are kept.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    while (!text.empty() && isControl(text.back())) text.pop_back();
    // Removed first, so that "a\r\nb" becomes "a b" with a single space.
    std::erase(text, '\r');
    std::ranges::replace_if(text, isControl, ' ');
    return text;
}

// Both masks cover the left and the right key.
bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

void DesktopInput::handle(const SDL_Event& event, Size window) {
    Input& input = director_.input();
    // SDL counts y down from the top, the canvas up from the bottom. With a window of 300x500 and
    // a canvas of 600x1000, the point (30, 100) becomes (60, 800).
    const auto onCanvas = [window, canvas = director_.canvasSize()](int x, int y) {
        return Point{x * canvas.width / window.width,
                     canvas.height - y * canvas.height / window.height};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            wheel_.stop();
            isButtonDown_ = true;
            input.touchDown(kMouseFinger, onCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            input.touchMove(kMouseFinger, onCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            isButtonDown_ = false;
            input.touchUp(kMouseFinger, onCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            if (isButtonDown_) break;
            wheel_.turn(onCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        // Letters arrive here as finished UTF-8 text, with the keyboard layout already applied.
        case SDL_TEXTINPUT: input.type(event.text.text); break;
        case SDL_KEYDOWN: press(event.key.keysym, event.key.repeat != 0); break;
        // Back is the one key passed on as a press and a release; the others act when pressed.
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) input.keyUp(Key::Back);
            break;
        default: break;
    }
}

// MainLoop calls this when the window is minimized. Should the button's release never arrive, a
// flag left set would go on blocking the wheel.
void DesktopInput::cancelTouches() {
    wheel_.stop();
    isButtonDown_ = false;
    director_.input().touchCancel(kMouseFinger);
}

void DesktopInput::press(const SDL_Keysym& key, bool isRepeat) {
    Input& input = director_.input();
    // Handled ahead of the repeat check, so that holding Backspace goes on deleting, while Esc,
    // Enter and paste act once per press.
    if (key.sym == SDLK_BACKSPACE) return input.deleteBackward();
    if (isRepeat) return;
    if (key.sym == SDLK_ESCAPE) {
        input.keyDown(Key::Back);
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        input.type("\n");
    } else if (isPaste(key)) {
        paste();
    }
}

void DesktopInput::paste() {
    // SDL allocates the copy, so SDL_free has to release it, on every way out.
    const std::unique_ptr<char, decltype(&SDL_free)> copied(SDL_GetClipboardText(), SDL_free);
    const std::string text = asOneLine(copied ? copied.get() : "");
    if (!text.empty()) director_.input().type(text);
}

}  // namespace engine
