/*
 * Posts tasks from four threads at once and runs them on the test's thread until each thread's
 * 2000 have been counted.
 */
#include "Core/MainQueue.h"

#include <gtest/gtest.h>
#include <array>
#include <thread>
#include <vector>

#include "Support/Eventually.h"

namespace test {
namespace {

TEST(MainQueue, TasksOfManyThreadsAllRunOnTheMainThreadInTheOrderOfEach) {
    constexpr int kTasks = 2000;
    const auto main = std::this_thread::get_id();
    std::array<int, 4> done{};
    std::vector<std::jthread> threads;
    for (int& count : done) {
        threads.emplace_back([&count, main] {
            for (int i = 0; i < kTasks; ++i) {
                engine::postToMain([&count, main, i] {
                    EXPECT_EQ(std::this_thread::get_id(), main);
                    // Tasks of one thread share a counter, so its third task, with i = 2, has to
                    // find 2 there.
                    EXPECT_EQ(count++, i);
                });
            }
        });
    }
    EXPECT_TRUE(eventually([&] {
        engine::runPostedTasks();
        return done == std::array{kTasks, kTasks, kTasks, kTasks};
    }));
}

}  // namespace
}  // namespace test
