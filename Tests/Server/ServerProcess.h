#pragma once

#include <csignal>
#include <string>

#include "Support/Process.h"

// The real program as a child process.
class ServerProcess : public test::Process {
public:
    // Returns once the server has printed its greeting, or has ended.
    ServerProcess(const std::string& host, const std::string& dataDir)
        : Process({KICKORA_SERVER, "--host", host, "--data-dir", dataDir}, {}) {
        awaits("Practice card");
    }

    // Gives the exit code; -1 when the process was killed instead.
    int stop() {
        signal(SIGTERM);
        return exitCode();
    }
};
