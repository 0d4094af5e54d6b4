#include "Backend/XErrorFilter.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <atomic>

#include "Core/Log.h"

namespace engine {
namespace {

std::atomic<XErrorHandler> previousHandler{nullptr};
std::atomic<bool> hasDropped{false};

// Xlib calls it from inside, so it makes no X calls of its own.
int filter(::Display* connection, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        if (!hasDropped.exchange(true)) logDebug("Dropped a message to a window that has gone");
        return 0;
    }
    return previousHandler.load()(connection, error);
}

}  // namespace

void dropMessagesToGoneWindows() {
    static const bool isInstalled = [] {
        previousHandler = XSetErrorHandler(filter);
        return true;
    }();
    static_cast<void>(isInstalled);
}

}  // namespace engine
