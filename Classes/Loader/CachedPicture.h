#pragma once

#include <functional>
#include <string>

#include "Utils/Prelude.h"

// The file that keeps the picture of one web address, in a folder under the writable folder.
class CachedPicture {
public:
    enum class Outcome { Stored, DownloadFailed, NotWritable };

    CachedPicture(const char* folder, const std::string& url);

    const std::string& path() const { return file; }
    bool exists() const;
    // `onDone` runs on the main thread. The file appears whole or not at all.
    void download(std::function<void(Outcome)> onDone) const;

    // Null when the file is no picture. It is then deleted, so that the next request downloads
    // again.
    static Shared<Sprite> decode(const std::string& path);

private:
    std::string url;
    std::string file;
};
