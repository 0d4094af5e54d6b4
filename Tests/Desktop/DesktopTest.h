#pragma once

#include <gmock/gmock.h>
#include <list>

#include "Support/Process.h"

namespace test {

// Starts the real launcher and Java runtime, with JNI checks on, in a home folder of its own and
// out of reach of the user's keyring, display and browser. A JNI warning fails the test.
class DesktopTest : public testing::Test {
protected:
    using Words = Process::Words;

    void TearDown() override {
        for (const Process& process : processes_) {
            EXPECT_THAT(process.output(), testing::Not(testing::ContainsRegex("WARNING|FATAL")));
            if (HasFailure()) std::cout << process.output();
        }
    }

    Process& launchGame(Words options = {}, const Words& variables = {}) {
        options.insert(options.begin(), KICKORA_LAUNCHER);
        Words all{"HOME=" + home.path(), "PATH=" + home.path(), "SDL_VIDEODRIVER=offscreen",
                  "DBUS_SESSION_BUS_ADDRESS=disabled:", "KICKORA_JAVA_OPTIONS=-Xcheck:jni"};
        all.insert(all.end(), variables.begin(), variables.end());
        return processes_.emplace_back(std::move(options), std::move(all));
    }

    // The same with the probe in the game's place; see Probe/Errands.cpp.
    Process& launch(const std::string& errand, Words options = {}, Words variables = {}) {
        variables.emplace_back(
            "KICKORA_JAVA_OPTIONS=-Xcheck:jni \"-Djava.library.path=" PROBE_FOLDER
            "\" -cp \"" PROBE_CLASSES "\"");
        if (!errand.empty()) variables.push_back("KICKORA_ERRAND=" + errand);
        return launchGame(std::move(options), variables);
    }

    // What the probe has printed.
    static Words lines(const Process& process) {
        Words found;
        std::istringstream output(process.output());
        for (std::string line; std::getline(output, line);) {
            if (line.starts_with("> ")) found.push_back(line.substr(2));
        }
        return found;
    }

    TempFolder home;

private:
    std::list<Process> processes_;
};

}  // namespace test
