/*
 * Prints twice with vsnprintf, first to measure the text, then to fill a string of that length.
 */
#include "Core/Format.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::string text(length, '\0');
    // The first pass used up the arguments, so they are started afresh.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
