#pragma once

#include <string>

#include "Services/Services.h"

// What differs from one deployment to the next; the host gives these to the engine at start.
namespace deployment {

inline std::string setting(const std::string& name) {
    const auto& settings = engine::services().deployment;
    const auto found = settings.find(name);
    return found == settings.end() ? std::string() : found->second;
}

// clang-format off
inline std::string gameHost() { return setting("game-host"); }
inline std::string paymentHost() { return setting("payment-host"); }
inline std::string adHost() { return setting("ad-host"); }
inline std::string pictureHost() { return setting("picture-host"); }
inline std::string fanpageId() { return setting("fanpage-id"); }
inline std::string fanpageUrl() { return setting("fanpage-url"); }
inline std::string webServiceUrl() { return setting("web-service-url"); }
inline std::string soundFolder() { return setting("sound-folder"); }
// clang-format on

}  // namespace deployment
