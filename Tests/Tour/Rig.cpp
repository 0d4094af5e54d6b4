/*
 * Runs the server and the game as processes that share one home directory, and opens the link
 * through which the game is played. The server starts with the rig and can outlast several runs of
 * the game; startGame() replaces the process of the run before. What happens outside the game's
 * screen is read back from files in that home and from both consoles.
 */
#include "Rig.h"

#include <filesystem>
#include <sstream>
#include <utility>

#include "Services/Files.h"
#include "Support/Eventually.h"

namespace tour {
namespace {

using engine::remote::Link;

bool fileHolds(const std::string& path, const std::string& text) {
    // A file not yet written counts as empty, so callers can poll.
    return engine::readFile(path).value_or("").find(text) != std::string::npos;
}

}  // namespace

Rig::Rig(std::string deviceLanguage, test::Process::Words options)
    : deviceLanguage_(std::move(deviceLanguage)),
      options_(std::move(options)),
      door_(Link::listen(home_ / "remote")),
      server_({KICKORA_SERVER, "--host", host_, "--data-dir", home_ / "server"}, {}) {
    // The only program on the game's PATH.
    const std::string opener = home_ / "xdg-open";
    // Appends the address to a file that hasBrowserOpened() reads; startGame() sets HOME to this
    // directory.
    engine::writeFile(opener, "#!/bin/sh\necho \"$1\" >> \"$HOME/browser\"\n");
    std::error_code error;
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all, error);
}

Link Rig::startGame() {
    // Waits for the server's own text, so that the game does not find it half started.
    if (!door_.isOpen() || !server_.awaits("Practice card")) return {};
    test::Process::Words command{KICKORA_LAUNCHER,
                                 "--simulate",
                                 "--remote-control=" + home_ / "remote",
                                 "--game-host=" + host_,
                                 "--payment-host=" + host_,
                                 "--ad-host=" + host_,
                                 "--picture-host=" + host_ + ":7983",
                                 "--ca-file=" + home_ / "server/avatar-ca.pem"};
    command.insert(command.end(), options_.begin(), options_.end());
    // Java logs each native method as it is first called.
    const std::string java =
        "-Xcheck:jni \"-Xlog:jni+resolve=debug:file=" + home_ / "natives" + "\"";
    test::Process& game = game_.emplace(
        command, test::Process::Words{"HOME=" + home_.path(), "PATH=" + home_.path(),
                                      "LANG=" + deviceLanguage_, "SDL_VIDEODRIVER=offscreen",
                                      "KICKORA_JAVA_OPTIONS=" + java});
    // A game that dies at once ends the wait too.
    test::eventually([&] { return door_.hasNews() || game.hasEnded(); });
    return door_.accept();
}

bool Rig::awaitEnd() {
    return game_ && game_->exitCode() == 0;
}

std::string Rig::console() const {
    return server_.output() + (game_ ? game_->output() : "");
}

std::optional<std::string> Rig::warning() const {
    std::istringstream lines(console());
    for (std::string line; std::getline(lines, line);) {
        // The search minds case, hence three spellings of one word. The server's lines count as
        // well.
        for (const char* sign : {"warning", "Warning", "WARNING", "FATAL", "Exception", "failed"}) {
            if (line.find(sign) != std::string::npos) return line;
        }
    }
    return std::nullopt;
}

bool Rig::hasJavaCalled(const std::string& method) const {
    // The dot and the space bound the name, so "share" does not match "shareApp".
    return fileHolds(home_ / "natives", "." + method + " ");
}

bool Rig::hasBrowserOpened(const std::string& partOfAddress) const {
    return fileHolds(home_ / "browser", partOfAddress);
}

}  // namespace tour
