#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

// An app whose installation earns coins, or, without an id, the video advertisement.
struct FreeModel : engine::Counted {
    static engine::Shared<FreeModel> create() { return engine::make<FreeModel>(); }
    static engine::Shared<FreeModel> read(const JsonObject& entry);

    bool isAdvertisement() const { return id.empty(); }

    std::string id;
    std::string name;
    std::string linkDown;
    std::string linkPic;
    int money = 0;
};
