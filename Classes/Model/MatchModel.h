#pragma once

#include <cstdint>
#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

struct MatchModel : engine::Counted {
    static engine::Shared<MatchModel> create() { return engine::make<MatchModel>(); }
    static engine::Shared<MatchModel> read(const JsonObject& entry);
    // The hot match stands in the root of the reply that lists the leagues.
    static engine::Shared<MatchModel> readHot(const JsonObject& root);

    // Leaves isActive as it is.
    void reset();
    bool isOpen() const { return isActive == 1; }

    std::int64_t id = -1;
    std::string team1;
    std::string team2;
    std::string img1;
    std::string img2;
    // Three values joined by "|": handicap, home, away; home, draw, away; line, over, under.
    std::string rateAsia;
    std::string rateEuro;
    std::string rateScore;
    std::string timeStart;
    int isActive = 0;
    // The web pages of the two teams and of the match.
    std::string info1;
    std::string info2;
    std::string infoMatch;
};
