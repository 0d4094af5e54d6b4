// Plays the tour in both languages, side by side; see docs/tour.md.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <future>
#include <iostream>
#include <regex>

#include "Tour.h"

namespace tour {
namespace {

namespace fs = std::filesystem;

// An empty failure means that the tour went well. The numbers stay 0 when it could not begin.
struct Outcome {
    std::string failure;
    int pictureCount = 0;
    long peakMemory = 0;
};

// An earlier tour's pictures would pass for this one's. Other files stay.
bool prepare(const fs::path& album) {
    // The whole name has to match: "01-sign-up.png" and "failure.png" go, while "1-sign-up.png" or
    // "notes.txt" stays.
    const std::regex ours(R"((\d\d-[a-z-]+|failure)\.png)");
    std::error_code error;
    fs::create_directories(album, error);
    for (const auto& entry : fs::directory_iterator(album, error)) {
        if (std::regex_match(entry.path().filename().string(), ours)) fs::remove(entry, error);
    }
    return !error;
}

// Runs once per language, each on its own thread, and makes the Rig here because a Rig must stay
// on the thread that made it. An unusable folder ends the tour before any Rig exists. The Player
// refers to the Rig, so it is declared after it and destroyed first; the result is read while both
// still live.
Outcome play(Language language, const fs::path& album, const test::Process::Words& options) {
    if (!prepare(album)) return {"Cannot use the folder " + album.string()};
    // The device speaks the other language, so that choosing one's own has an effect.
    Rig rig(language == Language::English ? "vi" : "en", options);
    Player player(rig, language, album);
    Tour(player, rig).play();
    return {player.failure(), player.pictureCount(), player.peakMemory()};
}

bool report(const char* language, const Outcome& outcome) {
    if (outcome.failure.empty()) {
        std::cout << "The " << language << " tour went well: " << outcome.pictureCount
                  << " pictures.\n";
    } else {
        std::cout << "The " << language << " tour FAILED. " << outcome.failure << '\n';
    }
    return outcome.failure.empty();
}

int playBoth(const fs::path& folder, const test::Process::Words& options) {
    std::cout << "Playing the tour in English and Vietnamese; it takes a few minutes.\n"
              << std::flush;
    // Without launch::async the library may put the call off until get(), and the tours would run
    // one after the other.
    auto second =
        std::async(std::launch::async, play, Language::Vietnamese, folder / "vi", options);
    const Outcome english = play(Language::English, folder / "en", options);
    // Blocks until the other tour ends, and rethrows here whatever it threw.
    const Outcome vietnamese = second.get();

    // Both results are stored before they are tested, so a failed English tour does not keep the
    // Vietnamese report from being printed.
    const bool isEnglishSound = report("English", english);
    const bool isVietnameseSound = report("Vietnamese", vietnamese);
    std::cout << "The pictures are in " << folder.string() << '\n';
    if (!isEnglishSound || !isVietnameseSound) return EXIT_FAILURE;
    // Each tour has a game of its own, so this is the larger of two separate peaks, not their sum.
    std::cout << "Peak memory of the game (VmHWM): "
              << std::max(english.peakMemory, vietnamese.peakMemory) << " kB\n";
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tour

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): CLI11 reports by throwing
    std::string folder;
    std::string size = "720x1200";
    std::string banner = "0";
    CLI::App app("Plays Kickora against its local servers and saves a picture of every screen.");
    app.add_option("--tour", folder, "Folder of the pictures")->type_name("DIR")->required();
    app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    app.add_option("--banner", banner, "The height kept free for a banner")->type_name("PX");
    // Unknown arguments do not stop the parse; they are named below and the tour still plays.
    app.allow_extras();
    // Returns from main by itself on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (!app.remaining().empty()) {
        std::cout << "The tour has no use for: " << CLI::detail::join(app.remaining(), " ") << '\n';
    }
    return tour::playBoth(std::filesystem::absolute(folder), {"--size", size, "--banner", banner});
}
