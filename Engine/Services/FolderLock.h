#pragma once

#include <string>

namespace engine {

// Makes a folder, for its owner only, and keeps every other FolderLock out of it until this one
// is destroyed or its process dies.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool isHeld() const { return problem_.empty(); }
    // Why it is not held, in words for the player.
    const std::string& problem() const { return problem_; }

private:
    int file_ = -1;
    std::string problem_;
};

}  // namespace engine
