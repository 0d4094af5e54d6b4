#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

// The entry of the tournament tab that leads to the fixtures.
struct FixturesModel : engine::Counted {
    static engine::Shared<FixturesModel> create() { return engine::make<FixturesModel>(); }
    static engine::Shared<FixturesModel> read(const JsonObject& entry);

    bool hasFixtures = false;
    std::string titleFixtures;
    std::string imgFixtures;
};
