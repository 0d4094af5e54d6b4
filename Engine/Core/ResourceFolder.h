#pragma once

#include <string>

namespace engine {

// The folder of the pictures and fonts that come with the app; set once, before the engine starts.
void setResourceFolder(std::string folder);

// An absolute path stays as it is; any other is taken as lying in the resource folder.
std::string resourcePath(const std::string& path);

}  // namespace engine
