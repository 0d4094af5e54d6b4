/*
 * Starts the probe and the real game as child processes on a virtual X server and judges them from
 * outside, by their windows, pixels, output and exit codes. A test launches a process, polls until
 * findWindow has filled in the window and its shape, and only then reads pixels or sends the
 * closing message. The child draws and answers in its own time, so what it does is awaited or
 * polled for, not checked once.
 */
#include "DesktopTest.h"
#include "Services/Files.h"
#include "Support/Eventually.h"
#include "Support/XServer.h"

// Last, because its macros clash with GoogleTest's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace test {
namespace {

using namespace testing;

constexpr unsigned long kRed = 0xff0000;
constexpr unsigned long kBlue = 0x0000ff;

// A virtual X server, on which the test is the user and the window manager.
class OnScreen : public DesktopTest {
protected:
    void SetUp() override {
        connection_.reset(XOpenDisplay(server_.name().c_str()));
        ASSERT_TRUE(connection_) << server_.output();
        // A window may go between our finding it and our asking about it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    Words onThisScreen() { return {"SDL_VIDEODRIVER=x11", "DISPLAY=" + server_.name()}; }

    // Looks only at direct children of the root, which is enough while no window manager puts
    // frames around windows. A match stays in the field for later calls, and the answer is true
    // only once that window is viewable, because the picture of an unmapped one can't be read.
    bool findWindow(const std::string& title) {
        Window unused = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(x(), DefaultRootWindow(x()), &unused, &unused, &children, &count);
        for (unsigned i = 0; i < count; ++i) {
            char* name = nullptr;
            if (XFetchName(x(), children[i], &name) && name == title) window = children[i];
            XFree(name);
        }
        XFree(children);
        return window && XGetWindowAttributes(x(), window, &shape) && shape.map_state == IsViewable;
    }

    // A failed read also gives 0, which is black. A check for black therefore proves something
    // only beside a check for another colour at the same moment.
    unsigned long pixel(int left, int top) {
        XImage* image = XGetImage(x(), window, left, top, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0;
        const unsigned long colour = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return colour;
    }

    // Asks as a window manager does when the user presses the close button, so the program can end
    // in order. Destroying the window or the connection would not test that. No answer is awaited,
    // hence the flush.
    void closeWindow() {
        XEvent event{ClientMessage};
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x(), "WM_DELETE_WINDOW", False));
        XSendEvent(x(), window, False, NoEventMask, &event);
        XFlush(x());
    }

    Display* x() const { return connection_.get(); }

    Window window = 0;
    XWindowAttributes shape{};

private:
    // Declared before the connection, so it is destroyed after it: the connection closes while its
    // server still runs.
    XServer server_;
    std::unique_ptr<Display, int (*)(Display*)> connection_{nullptr, XCloseDisplay};
};

TEST_F(OnScreen, TheWindowFitsTheScreenIsRedrawnAfterMinimisingAndCloses) {
    Process& probe = launch("", {}, onThisScreen());
    ASSERT_TRUE(probe.awaits("> launched"));
    ASSERT_TRUE(eventually([&] { return findWindow("Kickora"); }));
    EXPECT_EQ(shape.width, 540);
    EXPECT_EQ(shape.height, 900);
    // The corners of the 540 by 900 window lie in three quarters of the probe's canvas: red at the
    // top right, blue at the bottom left, bare black at the bottom right.
    const auto showsTheScene = [this] {
        return pixel(539, 0) == kRed && pixel(0, 899) == kBlue && pixel(539, 899) == 0;
    };
    EXPECT_TRUE(eventually(showsTheScene));

    // Unmapping stands in for minimising. The window has to show the scene again once it is
    // mapped, though nothing in the scene has changed.
    XUnmapWindow(x(), window);
    XFlush(x());
    EXPECT_TRUE(probe.awaits("> background"));
    XMapWindow(x(), window);
    XSync(x(), False);
    EXPECT_TRUE(eventually(showsTheScene));

    closeWindow();
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_THAT(lines(probe), ElementsAre("launched", "background", "foreground", "ended"));
}

TEST_F(OnScreen, TheGameItselfDrawsAndTakesACallbackFromJava) {
    Process& game = launchGame({"--size", "360x600", "--simulate"}, onThisScreen());
    ASSERT_TRUE(eventually([&] { return findWindow("Kickora"); }));
    EXPECT_EQ(shape.width, 360);
    EXPECT_TRUE(eventually([&] { return pixel(180, 300) != 0; }));
    EXPECT_TRUE(eventually([&] {
        // The file may not exist yet while this polls, and then counts as empty.
        const auto settings = engine::readFile(home / ".local/share/kickora/settings.db");
        return settings.value_or("").find("simulated-push-") != std::string::npos;
    }));
    closeWindow();
    EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
}  // namespace test
