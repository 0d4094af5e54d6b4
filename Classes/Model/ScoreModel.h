#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

struct ScoreModel : engine::Counted {
    static engine::Shared<ScoreModel> create() { return engine::make<ScoreModel>(); }
    static engine::Shared<ScoreModel> read(const JsonObject& entry);

    std::string userId;
    std::string userName;
    int score = 0;
};
