/*
 * Keeps closures in one list that a mutex guards: posting appends to it, and the main thread takes
 * tasks out to run or drop them. Tasks run with the lock released, because they may post and the
 * mutex cannot be locked twice by one thread.
 */
#include "Core/MainQueue.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Task {
    std::function<void()> run;
    bool outlivesRun;
};
using Tasks = std::vector<Task>;

struct Queue {
    std::mutex mutex;
    Tasks tasks;
};

Queue& queue() {
    // Never destroyed: a Java thread may still post while the process exits.
    static Queue& instance = *new Queue;
    return instance;
}

Tasks takeTasks() {
    const std::lock_guard lock(queue().mutex);
    // Leaves an empty list behind, so tasks posted during a run gather there.
    return std::exchange(queue().tasks, {});
}

void post(Task task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

}  // namespace

void postToMain(std::function<void()> task) {
    post({std::move(task), false});
}

void postToMainAcrossRuns(std::function<void()> task) {
    post({std::move(task), true});
}

void runPostedTasks() {
    for (const Task& task : takeTasks()) task.run();
}

void dropPostedTasks() {
    Tasks dropped;
    {
        const std::lock_guard lock(queue().mutex);
        Tasks& tasks = queue().tasks;
        // Stable, so the survivors keep their order: of A, b, C, d, where capitals outlive the
        // run, A and C stay.
        const auto firstDropped = std::stable_partition(
            tasks.begin(), tasks.end(), [](const Task& task) { return task.outlivesRun; });
        dropped.assign(std::make_move_iterator(firstDropped), std::make_move_iterator(tasks.end()));
        tasks.erase(firstDropped, tasks.end());
    }
    // What they hold goes outside the lock, as it might post.
}

void dropAllPostedTasks() {
    const Tasks dropped = takeTasks();
}

}  // namespace engine
