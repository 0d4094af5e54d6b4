/*
 * Checks, reads, replaces and deletes whole files. A write goes to a draft in the target's own
 * folder, is flushed to disk and then renamed over the target, which replaces it in one step.
 */
#include "Services/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        // A write may take fewer bytes than offered: after 4 of 10, the next round offers the
        // other 6.
        bytes.remove_prefix(written);
    }
    return ::fdatasync(file) == 0;
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream too, so the second check turns it away.
    if (!file || !fileExists(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // Not named after the file, whose name may already be as long as names get.
    std::string draft = folder / ".draft-XXXXXX";
    // Fills in the X's within `draft`, which then names the real file, created for its owner only.
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool isWritten = writeAll(file, bytes);
    if (::close(file) == 0 && isWritten && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    removeFile(draft);
    return false;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

}  // namespace engine
