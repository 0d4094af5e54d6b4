#pragma once

#include <map>
#include <string>
#include <variant>

namespace launcher {

// Every setting by name, the defaults included; see docs/settings.md.
using Settings = std::map<std::string, std::string>;

// Reads the command line and the settings file. After printing the help or an error it gives the
// exit code instead.
std::variant<Settings, int> readSettings(int argc, char** argv);

}  // namespace launcher
