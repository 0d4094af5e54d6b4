#pragma once

#include <string>

#include "Core/Log.h"

namespace test {

// Keeps the log while it lives. Read it only when no other thread is about to write.
struct LogRecorder {
    LogRecorder() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view, std::string_view line) {
            if (level != engine::LogLevel::Debug) text.append(line).append("\n");
        });
    }
    ~LogRecorder() { engine::setLogSink(nullptr); }

    std::string text;
};

}  // namespace test
