#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Debug traces the normal course; a warning says that something did not work.
// No line may hold a query, a password, a token or a card code. Safe on any thread.
enum class LogLevel { Debug, Info, Warning };

void log(LogLevel level, std::string_view tag, std::string_view text);
void logDebug(std::string_view text);
void logInfo(std::string_view text);
void logWarning(std::string_view text);

// Without a sink, lines go to standard error; debug lines only when KICKORA_DEBUG is set.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;
void setLogSink(LogSink sink);

}  // namespace engine
