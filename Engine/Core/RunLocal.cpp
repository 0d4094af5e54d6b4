/*
 * Keeps two stacks of clean-ups, one for a run of the engine and one for the process, each emptied
 * from the top when its end comes.
 */
#include "Core/RunLocal.h"

#include <utility>

#include "Core/MainQueue.h"

namespace engine {
namespace {

CleanUps atEndOfTheRun;
CleanUps atEndOfTheProcess;

}  // namespace

void CleanUps::run() {
    while (!cleanUps_.empty()) {
        // Taken off before it is called, since a clean-up may add others; those run next, in this
        // same loop.
        const auto cleanUp = std::move(cleanUps_.back());
        cleanUps_.pop_back();
        cleanUp();
    }
}

void atEndOfRun(std::function<void()> cleanUp) {
    atEndOfTheRun.add(std::move(cleanUp));
}

void endRun() {
    atEndOfTheRun.run();
}

void atEndOfProcess(std::function<void()> cleanUp) {
    atEndOfTheProcess.add(std::move(cleanUp));
}

void endProcess() {
    atEndOfTheProcess.run();
    // Comes last, so that tasks posted by the clean-ups go too.
    dropAllPostedTasks();
}

}  // namespace engine
