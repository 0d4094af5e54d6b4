/*
 * Carries both sides of a fixture and its start time as texts; the scores are texts too, so they
 * may hold something other than a number.
 */
#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

// A fixture with its score.
struct MatchFixModel : engine::Counted {
    static engine::Shared<MatchFixModel> create() { return engine::make<MatchFixModel>(); }
    static engine::Shared<MatchFixModel> read(const JsonObject& entry);

    std::string team1;
    std::string team2;
    std::string img1;
    std::string img2;
    std::string score1;
    std::string score2;
    std::string timeStart;
};
