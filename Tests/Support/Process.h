#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Support/TempFolder.h"

namespace test {

// A child process that never outlives the test.
class Process {
public:
    using Words = std::vector<std::string>;

    // It gets only the given variables ("NAME=value", the last one winning) and starts in "/".
    Process(Words command, Words variables);
    ~Process();

    // Both output streams, so far.
    std::string output() const;
    // False when the process ends, or hangs, without having printed the text.
    bool awaits(const std::string& text);
    void signal(int number) const;
    // Waits for the end. -1 when a signal ended it or it hangs.
    int exitCode();
    bool hasEnded();
    // The most memory that it has held so far, in kB; 0 once it has ended.
    long peakMemory() const;
    // What all its threads have used so far.
    std::chrono::duration<double> processorTime() const;
    // The path of one of its files under /proc.
    std::string procFile(const std::string& name) const;

private:
    TempFolder folder_;
    pid_t pid_;
    std::optional<int> exitCode_;
};

}  // namespace test
