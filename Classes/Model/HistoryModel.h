#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

// One of the player's bets.
struct HistoryModel : engine::Counted {
    enum Status { kWaiting, kWon, kDrawn, kLost };

    static engine::Shared<HistoryModel> create() { return engine::make<HistoryModel>(); }
    static engine::Shared<HistoryModel> read(const JsonObject& entry);

    std::string team1;
    std::string team2;
    std::string img1;
    std::string img2;
    std::string timeMatch;
    std::string timeBet;
    std::string rate;
    // A Status, unless the server sent something else.
    int status = kWaiting;
};
