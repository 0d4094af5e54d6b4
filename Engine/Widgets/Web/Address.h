#pragma once

#include <string>

namespace engine {

// The absolute address, without a fragment, that `reference` means on a page at `base` (which may
// be empty). Empty when it is malformed or neither http nor https.
std::string resolveAddress(const std::string& base, const std::string& reference);

}  // namespace engine
