// Checks the options and then becomes the Java runtime that loads the game.

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <vector>

#include "Launcher/Environment.h"
#include "Launcher/Options.h"

namespace {

using namespace launcher;

std::vector<std::string> javaCommand(const Settings& settings) {
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::vector<std::string> command{
        access(KICKORA_JAVA, X_OK) == 0 ? KICKORA_JAVA : "java",
        // Java does so little here that compilers and a large heap would only cost memory.
        "-Xint", "-XX:+UseSerialGC", "-Xms4m", "-Xmx32m", "-XX:-UsePerfData",
        // The engine and the graphics driver run on Java's main thread.
        "-Xss8m",
        // SIGINT and SIGTERM go to the engine, which ends the run in good order.
        "-Xrs", "-XX:+DisableAttachMechanism", "-Djava.library.path=" + (home / "lib").string(),
        "-cp", home / "share/kickora/kickora.jar"};

    std::istringstream extras(variable("KICKORA_JAVA_OPTIONS"));
    for (std::string extra; extras >> std::quoted(extra);) command.push_back(extra);

    command.emplace_back("com.dadadadu.desktop.Main");
    for (const auto& [name, value] : settings) command.emplace_back(name + '=').append(value);
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    const auto settings = readSettings(argc, argv);
    if (const int* exitCode = std::get_if<int>(&settings)) return *exitCode;

    std::vector<std::string> command = javaCommand(std::get<Settings>(settings));
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    prepareEnvironment();
    execvp(words.front(), words.data());
    std::perror("kickora: cannot start Java");
    return EXIT_FAILURE;
}
