#include "Core/MainQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Tasks = std::vector<std::function<void()>>;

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
    return std::exchange(queue().tasks, {});
}

}  // namespace

void postToMain(std::function<void()> task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void runPostedTasks() {
    for (const auto& task : takeTasks()) task();
}

void dropPostedTasks() {
    takeTasks();
}

}  // namespace engine
