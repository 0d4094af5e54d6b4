/*
 * Holds a league as it stands in a category's "leagues" list; an id of -1 means not yet read.
 */
#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

struct LeagueModel : engine::Counted {
    static engine::Shared<LeagueModel> create() { return engine::make<LeagueModel>(); }
    static engine::Shared<LeagueModel> read(const JsonObject& entry);

    int id = -1;
    std::string name;
    std::string img;
};
