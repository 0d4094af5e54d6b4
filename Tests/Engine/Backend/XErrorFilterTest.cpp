#include <SDL.h>
#include <gmock/gmock.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "Backend/SdlWindow.h"
#include "Core/Log.h"
#include "Support/XServer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// Last, because their macros clash with GoogleTest's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace test {
namespace {

using namespace testing;

// Neither Xlib's nor ours.
constexpr int kCannotStart = 3;
constexpr const char* kDropped = "debug: Dropped a message to a window that has gone";

// Each test runs the window in a child process on a server of its own, with a second connection
// of that process beside it, as SDL has one for its wake-up messages.
class XErrors : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(server_.name().empty()) << server_.output(); }

    // In the child: the window, opened as the game opens it.
    void openWindow() {
#ifdef __SANITIZE_ADDRESS__
        // The libraries under SDL keep some of what they allocate until the process ends.
        __lsan_disable();
#endif
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", server_.name().c_str(), 1);
        engine::setLogSink([](engine::LogLevel level, std::string_view, std::string_view text) {
            const char* kind = level == engine::LogLevel::Debug ? "debug: " : "";
            std::fprintf(stderr, "%s%.*s\n", kind, static_cast<int>(text.size()), text.data());
        });
        window_.emplace(engine::SurfaceFormat{}, [](bool) {});
        if (!window_->open("Kickora", {90, 150}, 1)) std::exit(kCannotStart);
        late_ = XOpenDisplay(server_.name().c_str());
        if (!late_) std::exit(kCannotStart);
    }

    Window gameWindow() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) std::exit(kCannotStart);
        return info.info.x11.window;
    }

    Window goneWindow() const {
        const Window gone =
            XCreateSimpleWindow(late_, DefaultRootWindow(late_), 0, 0, 1, 1, 0, 0, 0);
        XDestroyWindow(late_, gone);
        XSync(late_, False);
        return gone;
    }

    // What SDL sends to wake its window. Sent to one that has gone, it is what a late server
    // carries out.
    void wake(Window window, long mask = NoEventMask) const {
        XEvent event{ClientMessage};
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(late_, "_SDL_WAKEUP", False);
        event.xclient.format = 8;
        XSendEvent(late_, window, False, mask, &event);
        XFlush(late_);
    }

    XServer server_;
    std::optional<engine::SdlWindow> window_;
    ::Display* late_ = nullptr;
};

MATCHER(SaysOnceThatOneWasDropped, "") {
    std::size_t count = 0;
    for (auto at = arg.find(kDropped); at != std::string::npos; at = arg.find(kDropped, at + 1)) {
        ++count;
    }
    return count == 1;
}

TEST_F(XErrors, AMessageToAGoneWindowIsDroppedWhileTheWindowIsOpenAndAfterItHasClosed) {
    EXPECT_EXIT(
        {
            openWindow();
            wake(goneWindow());
            XSync(late_, False);

            // As in a quit that races: SDL has put back the handler that it found when the error
            // is read, at the closing of its second connection.
            const Window game = gameWindow();
            window_.reset();
            wake(game);
            XCloseDisplay(late_);
            std::exit(EXIT_SUCCESS);
        },
        ExitedWithCode(EXIT_SUCCESS), SaysOnceThatOneWasDropped());
}

TEST_F(XErrors, AnyOtherStillEndsTheProcessThroughXlibsOwnHandler) {
    const struct {
        const char* error;
        const char* request;
        std::function<void()> make;
    } cases[] = {
        {"BadWindow", "X_MapWindow", [this] { XMapWindow(late_, goneWindow()); }},
        {"BadValue", "X_SendEvent", [this] { wake(gameWindow(), 1L << 30); }},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.request);
        EXPECT_EXIT(
            {
                openWindow();
                one.make();
                XSync(late_, False);
                std::exit(EXIT_SUCCESS);
            },
            ExitedWithCode(EXIT_FAILURE),
            AllOf(HasSubstr(std::string("X Error of failed request:  ") + one.error),
                  HasSubstr(std::string("(") + one.request + ")"), Not(HasSubstr(kDropped))));
    }
}

}  // namespace
}  // namespace test
