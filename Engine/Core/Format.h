#pragma once

#include <string>

namespace engine {

// printf into a string. The pattern is always one of the program's own texts.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
