#pragma once

#include <sys/types.h>
#include <atomic>
#include <string>

// A small program in the game's place. It does the errand that KICKORA_ERRAND names and prints
// what happens, for a test in another process to judge.
namespace test {

inline std::atomic<pid_t> engineThread;

// A line that starts with "> ". Safe on any thread.
void print(const std::string& line);
void runErrand(const std::string& name);

}  // namespace test
