#pragma once

#include <functional>

namespace engine {

// The one way from another thread to the main thread. Tasks run in the order posted, at the start
// of the next frame. Safe on any thread, also before the engine has started and after it has ended.
// The end of a run drops the tasks that it has not run; one posted after that runs in the next run.
void postToMain(std::function<void()> task);
// The same, for a task that must not be lost with its run: when the run ends first, or has ended,
// it runs in the next run of the process, in its order among the others posted.
void postToMainAcrossRuns(std::function<void()> task);

// Main thread: runs the tasks posted so far. Those that they post wait for the next call.
void runPostedTasks();
// Main thread, as a run ends: all but those posted across runs.
void dropPostedTasks();
// Main thread, for a test that stands for a new process: all of them.
void dropAllPostedTasks();

}  // namespace engine
