#pragma once

#include <string>
#include <vector>

#include "Core/Counted.h"
#include "Model/LeagueModel.h"
#include "Model/Reply.h"

// A group of leagues, or a league that stands alone.
struct CategoryModel : engine::Counted {
    static engine::Shared<CategoryModel> create() { return engine::make<CategoryModel>(); }
    static engine::Shared<CategoryModel> read(const JsonObject& entry);

    int id = -1;
    std::string name;
    std::string img;
    std::vector<engine::Shared<LeagueModel>> leagues;
    bool isLeague = false;
};
