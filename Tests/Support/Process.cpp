/*
 * Runs a command as a child process with its output going to a file in a temporary folder.
 * Everything that waits does so by polling that file or hasEnded(). The exit status can be
 * collected just once, so hasEnded() stores it and the other methods go by the stored value.
 */
#include "Support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <ctime>
#include <fstream>

#include "Services/Files.h"
#include "Support/Eventually.h"

namespace test {

Process::Process(Words command, Words variables) {
    std::vector<char*> arguments;
    // These pointers lead into `command`, which must stay unchanged until execv.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int log =
        open((folder_ / "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRWXU);

    pid_ = fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copies made by dup2 stay open across execv, while `log` itself is closed by
        // O_CLOEXEC.
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        clearenv();
        // putenv keeps the pointer and replaces an earlier variable of the same name.
        for (std::string& variable : variables) putenv(variable.data());
        if (chdir("/") == 0) execv(arguments.front(), arguments.data());
        // Reached when chdir or execv fails. _exit skips the exit handlers and stream buffers
        // copied from the parent.
        _exit(EXIT_FAILURE);
    }
    close(log);
}

Process::~Process() {
    signal(SIGTERM);
    // Gives the child time to end by itself after SIGTERM; SIGKILL follows if it hangs.
    exitCode();
    if (hasEnded()) return;
    signal(SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::string Process::output() const {
    return engine::readFile(folder_ / "output").value_or("");
}

bool Process::awaits(const std::string& text) {
    const auto isPrinted = [&] { return output().find(text) != std::string::npos; };
    eventually([&] { return isPrinted() || hasEnded(); });
    // Looks again, as the text may have been printed between the last look and the end.
    return isPrinted();
}

void Process::signal(int number) const {
    // Once the child has been collected, its id may belong to another process.
    if (!exitCode_) kill(pid_, number);
}

int Process::exitCode() {
    eventually([this] { return hasEnded(); });
    return exitCode_.value_or(-1);
}

long Process::peakMemory() const {
    std::ifstream status(procFile("status"));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    long kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

std::chrono::duration<double> Process::processorTime() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid_, &clock) == 0) clock_gettime(clock, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

std::string Process::procFile(const std::string& name) const {
    return "/proc/" + std::to_string(pid_) + "/" + name;
}

bool Process::hasEnded() {
    if (int status = 0; !exitCode_ && waitpid(pid_, &status, WNOHANG) == pid_) {
        // exit(3) gives 3; an end by a signal gives -1.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitCode_.has_value();
}

}  // namespace test
