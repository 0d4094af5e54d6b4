/*
 * Creates the folder and takes an exclusive flock on a file inside it, keeping the reason for a
 * failure in problem_. The lock lasts while the descriptor is open, so closing it is the whole
 * release.
 */
#include "Services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    // True just for a folder made now; one that already existed keeps its permissions.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (!error) {
        file_ = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
        error.assign(errno, std::generic_category());
    }
    problem_ = error == std::errc::operation_would_block
                   ? "Another instance is already using the data folder " + folder
                   : "Cannot use the data folder " + folder + ": " + error.message();
}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace engine
