#include "Store/SharedFiles.h"

#include <fstream>
#include <sstream>

namespace server {
namespace {

namespace fs = std::filesystem;

bool readFile(const fs::path& path, std::string& bytes) {
    std::ostringstream content;
    if (!(content << std::ifstream(path, std::ios::binary).rdbuf())) return false;
    bytes = content.str();
    return true;
}

bool readFolder(const fs::path& folder, std::map<std::string, std::string>& files) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!readFile(entry.path(), files[entry.path().stem()])) return false;
    }
    return !files.empty();
}

}  // namespace

std::optional<SharedFiles> SharedFiles::read(const fs::path& folder) {
    SharedFiles files;
    std::map<std::string, std::string> avatarsByName;
    if (!readFile(folder / "schema.sql", files.schema) ||
        !readFile(folder / "seed.sql", files.seed) ||
        !readFile(folder / "style.css", files.styleSheet) ||
        !readFolder(folder / "pictures", files.pictures) ||
        !readFolder(folder / "avatars", avatarsByName)) {
        return std::nullopt;
    }
    for (auto& [name, bytes] : avatarsByName) files.avatars.push_back(std::move(bytes));
    return files;
}

}  // namespace server
