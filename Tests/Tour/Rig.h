#pragma once

#include <optional>
#include <string>

#include "Backend/RemoteLink.h"
#include "Support/OwnAddress.h"
#include "Support/Process.h"

namespace tour {

// The real game and the local servers, on an address and in a home folder of their own, out of
// reach of the user's data, keyring, display and browser. It ends both when it goes, and must stay
// on the thread that made it.
class Rig {
public:
    // The options go to the launcher.
    Rig(std::string deviceLanguage, test::Process::Words options);

    // The link is not open when the servers or the game did not start.
    engine::remote::Link startGame();
    // Waits for the game to end; false unless it ends well.
    bool awaitEnd();

    // The console lines of the servers and of the game's current run.
    std::string console() const;
    // The first warning among them, from the engine or from Java's JNI checks.
    std::optional<std::string> warning() const;
    // Whether Java has called a native method, named as "Class.method", in the current run.
    bool hasJavaCalled(const std::string& method) const;
    bool hasBrowserOpened(const std::string& partOfAddress) const;
    // Of the game's current run so far, in kB.
    long peakMemory() const { return game_ ? game_->peakMemory() : 0; }

private:
    std::string deviceLanguage_;
    test::Process::Words options_;
    std::string host_ = test::ownAddress();
    test::TempFolder home_;
    engine::remote::Link door_;
    test::Process server_;
    std::optional<test::Process> game_;
};

}  // namespace tour
