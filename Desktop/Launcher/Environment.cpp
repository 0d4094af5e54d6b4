#include "Launcher/Environment.h"

#include <langinfo.h>
#include <pwd.h>
#include <unistd.h>
#include <clocale>
#include <cstdlib>
#include <string_view>

namespace launcher {
namespace {

std::filesystem::path homeFolder() {
    const std::string home = variable("HOME");
    const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr;
    return user ? user->pw_dir : home;
}

}  // namespace

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path xdgFolder(const char* name, const char* underHome) {
    const std::filesystem::path chosen = variable(name);
    return chosen.is_absolute() ? chosen : homeFolder() / underHome;
}

std::string deviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

void prepareEnvironment() {
    // In a locale that is not installed or not UTF-8, Java garbles paths and X drops accents.
    if (!std::setlocale(LC_ALL, "") || std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    // Finding no message bus, SDL would have one launched, which then outlives the game.
    std::error_code error;
    if (!std::filesystem::is_socket(variable("XDG_RUNTIME_DIR") + "/bus", error)) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
    // The task bar would call the window "java".
    setenv("SDL_VIDEO_X11_WMCLASS", "kickora", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "kickora", 0);
}

}  // namespace launcher
