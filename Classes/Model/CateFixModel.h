/*
 * Holds one category of the fixtures and tells its kind by type: 0 is a group, 1 and 2 are
 * numbered rounds, and -1, the default, is neither.
 */
#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

// A group or a knock-out round of the fixtures.
struct CateFixModel : engine::Counted {
    static engine::Shared<CateFixModel> create() { return engine::make<CateFixModel>(); }
    static engine::Shared<CateFixModel> read(const JsonObject& entry);

    bool isGroup() const { return type == 0; }
    bool isNumberedRound() const { return type == 1 || type == 2; }

    int id = -1;
    int type = -1;
    std::string name;
};
