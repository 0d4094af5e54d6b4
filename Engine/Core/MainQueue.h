#pragma once

#include <functional>

namespace engine {

// The one way from another thread to the main thread. Tasks run in the order posted, at the start
// of the next frame. Safe on any thread, also before the engine has started and after it has ended.
void postToMain(std::function<void()> task);

// Main thread: runs the tasks posted so far. Those that they post wait for the next call.
void runPostedTasks();
void dropPostedTasks();

}  // namespace engine
