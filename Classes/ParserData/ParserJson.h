#pragma once

#include <string>
#include <vector>

#include "Model/Reply.h"
#include "Model/ScoreModel.h"

// Small readers of JSON replies. Any bytes are safe to pass.
class ParserJson {
public:
    static constexpr int kUnreadable = -1;

    // Empty for null, and for whatever else is no text.
    static std::string getString(const JsonObject& value);
    // Empty unless the reply is an array whose entries can all be read.
    static std::vector<engine::Shared<ScoreModel>> getListScore(const char* json);
    // The reply's "status", or kUnreadable.
    static int getStatusSendCard(const char* json);
};
