/*
 * Feeds made-up SDL events to DesktopInput and checks what reaches the nodes of a stage without
 * opening a window. The helpers build one event each and pass it on with a window size of 360 by
 * 400, while touches arrive in canvas units. Listeners made by note write what they hear into one
 * list, whose order the tests compare.
 */
#include "Backend/DesktopInput.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "Support/Stage.h"
#include "Widgets/ScrollView.h"
#include "Widgets/TextInput.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class MouseAndKeys : public testing::Test {
protected:
    void send(const SDL_Event& event) { input.handle(event, {360, 400}); }

    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{type};
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        send(event);
    }

    void key(Uint32 type, SDL_Keycode code, Uint16 modifiers = 0, bool isRepeat = false) {
        SDL_Event event{type};
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = isRepeat;
        send(event);
    }

    void type(const char* text) {
        SDL_Event event{SDL_TEXTINPUT};
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        send(event);
    }

    // Runs one second of frames after the event, 40 of 0.025 seconds, because the scrolling is
    // spread over time. Both the input and the director have to advance for it to finish.
    void wheel(float notches) {
        SDL_Event event{SDL_MOUSEWHEEL};
        event.wheel.mouseX = event.wheel.mouseY = 200;
        event.wheel.preciseY = notches;
        send(event);
        for (int frame = 0; frame < 40; ++frame) {
            input.advance(0.025);
            stage.director().step(0.025);
        }
    }

    // The true is the answer of a began handler, which takes the touch. The same function serves
    // for ended.
    auto note(const char* what) {
        return [this, what](const Touch& touch) {
            heard.push_back(what + std::to_string(std::lround(touch.location.x)) + "," +
                            std::to_string(std::lround(touch.location.y)));
            return true;
        };
    }

    std::vector<std::string> heard;
    Stage stage;
    // Declared after the stage, whose director it is built on.
    DesktopInput input{stage.director()};
};

TEST_F(MouseAndKeys, TheLeftButtonIsAFingerOnTheCanvasAndAHeldEscIsOneBackKey) {
    stage.scene().listen(
        {.began = note("down "),
         .ended = note("up "),
         .keyPressed = [&](Key key) { heard.emplace_back(key == Key::Back ? "back" : "?"); },
         .keyReleased = [&](Key) { heard.emplace_back("released"); }});
    mouse(SDL_MOUSEBUTTONDOWN, 10, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_RIGHT);
    // The window is 360 by 400 and the canvas 720 by 1200 with its origin at the bottom. So (10,
    // 100) becomes (10 * 2, (400 - 100) * 3) = (20, 900), and the bottom right corner becomes
    // (720, 0).
    mouse(SDL_MOUSEBUTTONUP, 360, 400);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // A held key repeats its down event. Only the first may count, or one long press would go back
    // several times.
    key(SDL_KEYDOWN, SDLK_ESCAPE, 0, true);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_THAT(heard, ElementsAre("down 20,900", "up 720,0", "back", "released"));
}

TEST_F(MouseAndKeys, TheWheelScrollsWithinTheEndsAndNeverTaps) {
    ScrollView* view = stage.scene().add(ScrollView::create({720, 1200}), {});
    view->setContentSize({720, 3000});
    // Lies above the view and would note a touch, so a wheel turn that passed for a finger press
    // would be heard.
    const auto button = stage.scene().add(Node::create(), {});
    button->listen({.began = note("down "), .ended = note("up ")});
    const float top = view->contentOffset().y;

    wheel(-2);
    EXPECT_NEAR(view->contentOffset().y, top + 260, 5);
    // Five notches back are more than the two that went forward, so the view has to stop exactly
    // at its end.
    wheel(5);
    EXPECT_EQ(view->contentOffset().y, top);

    // A node that swallows touches shields the view from the wheel as well, as a dialogue over a
    // list must.
    const auto cover = stage.scene().add(Node::create(), {});
    cover->listen(
        {.began = [](const Touch&) { return true; }, .ended = note("up "), .swallows = true});
    wheel(-2);
    EXPECT_EQ(view->contentOffset().y, top);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(MouseAndKeys, TypingAndPasteFillTheFieldUntilEnter) {
    // SDL's clipboard needs the video subsystem, and the dummy driver provides it without a
    // screen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    TextInput* field = stage.scene().add(make<TextInput>(Font{"fonts/system.ttf", 20}), {});
    field->attach();

    // Backspace takes the whole "ệ", three bytes in UTF-8, and leaves "Vi". A bare V key adds
    // nothing, as letters come as text events; with Ctrl it pastes "ệt Nam", the inner line break
    // turned into one blank and the last one dropped. Enter ends the typing, so "late" is lost.
    type("Việ");
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    SDL_SetClipboardText("ệt\r\nNam\n");
    key(SDL_KEYDOWN, SDLK_v);
    key(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL);
    type("!");
    key(SDL_KEYDOWN, SDLK_RETURN);
    type("late");
    EXPECT_EQ(field->getString(), "Việt Nam!");
    SDL_Quit();
}

}  // namespace
}  // namespace test
