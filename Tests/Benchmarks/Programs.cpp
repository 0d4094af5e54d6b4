#include "Programs.h"

#include <cstdlib>
#include <fstream>

namespace bench {
namespace {

Process::Words javaOfTheGame() {
    Process game(gameCommand(), environment(Shown::OnDisplay));
    game.awaits(kFrameMark);
    std::ifstream commandLine(game.procFile("cmdline"));
    Process::Words words;
    for (std::string word; std::getline(commandLine, word, '\0') && word != "-cp";) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

Process::Words environment(Shown shown) {
    static const test::TempFolder home;
    Process::Words variables{
        "HOME=" + home.path(),
        "XDG_CACHE_HOME=" + home / "cache",
        "LC_ALL=C.UTF-8",
        "DBUS_SESSION_BUS_ADDRESS=disabled:",
        std::string("LD_PRELOAD=") + FRAME_MARKS,
        shown == Shown::OnDisplay ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=offscreen"};
    for (const std::string name : {"DISPLAY", "XAUTHORITY"}) {
        if (const char* value = std::getenv(name.c_str())) variables.push_back(name + '=' + value);
    }
    return variables;
}

Process::Words gameCommand(const Process::Words& options) {
    Process::Words command{KICKORA_LAUNCHER, "--size=720x1200"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

Process::Words bareCommand() {
    static const Process::Words java = javaOfTheGame();
    Process::Words command = java;
    command.insert(command.end(),
                   {"-Djava.library.path=" BARE_FOLDER, "-cp", BARE_FOLDER "/bare.jar", "Bare"});
    return command;
}

}  // namespace bench
