#pragma once

namespace engine {

// Makes the X protocol error for a message sent to a window that has gone harmless, and hands
// every other error on to the handler that was in place, whose default ends the process. SDL wakes
// its own window with messages on a second connection, and the server may carry out the last of
// them after the window has been destroyed on the first. Call it before SDL's video starts: SDL
// passes errors on to the handler that it found then, and puts that one back before it closes its
// connections. Main thread; only the first call does anything. The handler may run on any thread.
void dropMessagesToGoneWindows();

}  // namespace engine
