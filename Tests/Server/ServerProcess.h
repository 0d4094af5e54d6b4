#pragma once

#include <sys/types.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

/// The real program as a child process, which never outlives the test.
class ServerProcess {
public:
    /// Returns once the server has printed its greeting, or has ended.
    ServerProcess(const std::string& host, const std::filesystem::path& dataDir);
    ~ServerProcess() { stop(); }

    /// Sends SIGTERM and gives the exit code; -1 when the process was killed instead.
    int stop();
    /// Both output streams, so far.
    const std::string& output() const { return output_; }

private:
    bool readLine();

    pid_t pid_ = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe_{nullptr, std::fclose};
    std::string output_;
    int exitCode_ = -1;
};
