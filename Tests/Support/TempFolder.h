/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

// An empty folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the final name over the X's in place, so `path_` is right from here on.
        if (!::mkdtemp(path_.data())) std::abort();
    }
    ~TempFolder() {
        std::error_code error;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "kickora-test-XXXXXX";
};

}  // namespace test
