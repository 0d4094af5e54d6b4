#pragma once

#include <filesystem>
#include <string>

namespace launcher {

// "" when it is not set.
std::string variable(const char* name);

// The folder that an XDG variable names, or its default under the home folder.
std::filesystem::path xdgFolder(const char* name, const char* underHome);

// Two lower-case letters, from the locale variables; "en" when they name no language.
std::string deviceLanguage();

// Sets the variables that Java and SDL need; after that deviceLanguage no longer holds.
void prepareEnvironment();

}  // namespace launcher
