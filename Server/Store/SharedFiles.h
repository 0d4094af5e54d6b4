#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

// What the build installs for the server, read whole at start so that no request names a path.
struct SharedFiles {
    // Gives nothing when a file is missing or unreadable.
    static std::optional<SharedFiles> read(const std::filesystem::path& folder);

    std::string schema;
    std::string seed;
    std::string styleSheet;
    // PNG bytes by file name without its extension.
    std::map<std::string, std::string> pictures;
    std::vector<std::string> avatars;
};

}  // namespace server
