#pragma once

#include <functional>
#include <map>
#include <string>

#include "Core/Clock.h"
#include "Services/Audio.h"
#include "Services/Http.h"
#include "Services/Java.h"
#include "Services/Store.h"

namespace engine {

// The outside world as the game sees it. Whoever starts the engine owns the parts and installs
// them.
struct Services {
    using Deployment = std::map<std::string, std::string, std::less<>>;

    Clock& clock;
    Http& http;
    Java& java;
    Store& settings;
    // Encrypted, for passwords.
    Store& protectedStorage;
    Audio& audio;
    // Absolute, with no slash at its end.
    std::string writableFolder;
    // The device's two-letter language code, in lower case.
    std::string languageCode;
    // The settings of this deployment by name, such as "game-host".
    Deployment deployment;
};

// Null takes them away again. They must outlast the Director.
void installServices(Services* installed);
Services& services();

}  // namespace engine
