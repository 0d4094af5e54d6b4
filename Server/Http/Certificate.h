#pragma once

#include <filesystem>
#include <string>

namespace server {

// The avatar server's self-signed certificate and its key, as PEM files.
struct Certificate {
    // Keeps files that are valid for `host` and makes new ones otherwise, readable by their
    // owner alone. False when they cannot be made.
    bool ensureValidFor(const std::string& host) const;

    std::filesystem::path file;
    std::filesystem::path keyFile;
};

}  // namespace server
