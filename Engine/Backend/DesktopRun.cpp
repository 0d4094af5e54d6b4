/*
 * Sets up everything a run needs, plays, and takes it down again. runOnDesktop locks the data
 * folder, opens the stores and the window and installs the services; play then adds the director
 * and the main loop. The objects are locals that refer to earlier ones, so the order of
 * declaration matters: destruction runs backwards, and each is gone before what it depends on.
 */
#include "Backend/DesktopRun.h"

#include <sstream>
#include <utility>

#include "Backend/MainLoop.h"
#include "Backend/RemoteControl.h"
#include "Core/Log.h"
#include "Services/CurlHttp.h"
#include "Services/DesktopKeyring.h"
#include "Services/FolderLock.h"
#include "Services/MixerAudio.h"
#include "Services/SealedStore.h"
#include "Services/SqliteStore.h"

namespace engine {
namespace {

// "300x500" gives 300 by 500. An empty text, meaning that no size was chosen, gives a default
// Size.
Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char times = 0;
    if (!(std::istringstream(text) >> width >> times >> height)) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

// False means that the launch failed or that nothing listens at the named socket; there is no
// falling back to play by hand. An empty socket name means ordinary play.
bool play(Program& program, SdlWindow& window, const CurlHttp& http, const std::string& socket) {
    Director director(window);
    if (!program.onLaunched()) return false;
    MainLoop loop(director, program, window);
    if (socket.empty()) {
        loop.run();
        return true;
    }
    remote::Link link = remote::Link::connect(socket);
    if (!link.isOpen()) {
        logWarning("No remote control listens at " + socket);
        return false;
    }
    RemoteControl control(std::move(link), director, window, http);
    // The loop calls this before each frame, so `control` has to outlive run.
    loop.run([&control] { control.takeTurn(); });
    return true;
}

}  // namespace

bool runOnDesktop(const Services::Deployment& settings, Java& java,
                  std::function<void(bool)> onKeyboard) {
    // A setting that is absent reads as an empty string.
    const auto setting = [&settings](std::string_view name) {
        const auto found = settings.find(name);
        return found == settings.end() ? std::string() : found->second;
    };
    const auto program = createProgram();

    const std::string folder = setting("data-dir");
    // Taken before the databases are opened, and released after they are closed, because it is
    // declared ahead of them.
    const FolderLock lock(folder);
    if (!lock.isHeld()) {
        logWarning(lock.problem());
        return false;
    }
    const auto plainStore = SqliteStore::open(folder + "/settings.db");
    const auto sealedValues = SqliteStore::open(folder + "/protected.db");
    if (!plainStore || !sealedValues) return false;

    // The program has to exist by now, since it chooses the surface format.
    SdlWindow window(program->surfaceFormat(), std::move(onKeyboard));
    if (!window.open(setting("title"), parseSize(setting("size")), 1)) return false;

    // The protected store is a chain: it puts its values in protected.db and uses `key`, which in
    // turn is given the keyring and a key file in the data folder.
    DesktopKeyring keyring(setting("title"));
    SealingKey key(keyring, folder + "/protected.key");
    SealedStore protectedStore(*sealedValues, key);
    SystemClock clock;
    CurlHttp http(setting("ca-file"));
    MixerAudio audio;
    Services real{.clock = clock,
                  .http = http,
                  .java = java,
                  .settings = *plainStore,
                  .protectedStorage = protectedStore,
                  .audio = audio,
                  .writableFolder = folder,
                  .languageCode = setting("language"),
                  .deployment = settings};
    installServices(&real);
    const bool hasPlayed = play(*program, window, http, setting("remote-control"));
    // `real` is about to go out of scope, so its address must not stay installed. The director and
    // the loop are already gone, but the program is destroyed later and must not use services in
    // its destructor.
    installServices(nullptr);
    return hasPlayed;
}

}  // namespace engine
