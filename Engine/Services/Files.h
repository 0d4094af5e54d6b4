#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole files by absolute path. Failure is a false or empty result, never an exception.
bool fileExists(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
// Makes the folders on the way. The file appears whole or not at all, and only its owner may read
// it.
bool writeFile(const std::string& path, std::string_view bytes);
void removeFile(const std::string& path);

}  // namespace engine
