/*
 * Sends each line either to the installed sink or to standard error. One mutex covers both the
 * choice and the output, so lines from different threads come out one at a time and the sink
 * cannot be replaced in the middle of a call.
 */
#include "Core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kDefaultTag = "kickora";

std::mutex logMutex;
LogSink logSink;

void printLine(LogLevel level, std::string_view tag, std::string_view text) {
    // Read once, when the first line is printed; later changes to the environment have no effect.
    static const bool showsDebug = std::getenv("KICKORA_DEBUG") != nullptr;
    if (level == LogLevel::Debug && !showsDebug) return;
    std::string line(tag);
    line.append(level == LogLevel::Warning ? ": warning: " : ": ").append(text).append("\n");
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void log(LogLevel level, std::string_view tag, std::string_view text) {
    // Still held while the sink runs, so a sink must not log or call setLogSink itself.
    const std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(level, tag, text);
    } else {
        printLine(level, tag, text);
    }
}

void logDebug(std::string_view text) {
    log(LogLevel::Debug, kDefaultTag, text);
}

void logInfo(std::string_view text) {
    log(LogLevel::Info, kDefaultTag, text);
}

void logWarning(std::string_view text) {
    log(LogLevel::Warning, kDefaultTag, text);
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

}  // namespace engine
