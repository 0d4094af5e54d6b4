#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

// A row of the top list.
struct TopModel : engine::Counted {
    static engine::Shared<TopModel> create() { return engine::make<TopModel>(); }
    static engine::Shared<TopModel> read(const JsonObject& entry);

    double money = 0;
    std::string username;
    int countWin = 0;
};
