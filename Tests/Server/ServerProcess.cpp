/*
 * Runs the server as a child whose stdout and stderr share one pipe, gathers what it prints in
 * output_, and on stop() sends SIGTERM and keeps the exit code for later calls.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <csignal>
#include <cstdlib>

ServerProcess::ServerProcess(const std::string& host, const std::filesystem::path& dataDir) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) std::abort();
    pid_ = fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl(KICKORA_SERVER, KICKORA_SERVER, "--host", host.c_str(), "--data-dir", dataDir.c_str(),
              nullptr);
        _exit(EXIT_FAILURE);
    }
    // While the parent holds a write end, fgets never sees end of file, even after the server has
    // ended.
    close(ends[1]);
    pipe_.reset(fdopen(ends[0], "r"));
    while (readLine() && output_.find("Practice card") == std::string::npos) {
    }
}

int ServerProcess::stop() {
    if (pid_ == 0) return exitCode_;
    kill(pid_, SIGTERM);
    // Reading to the end before waitpid keeps a server with much left to print from blocking on a
    // full pipe.
    while (readLine()) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    return exitCode_;
}

bool ServerProcess::readLine() {
    std::array<char, 1024> line{};
    if (!std::fgets(line.data(), line.size(), pipe_.get())) return false;
    output_ += line.data();
    return true;
}
