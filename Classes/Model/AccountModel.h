#pragma once

#include <cstdint>
#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

// The logged-in player, or a row of the ranking.
struct AccountModel : engine::Counted {
    static engine::Shared<AccountModel> create() { return engine::make<AccountModel>(); }
    // Reads what a ranking row has; the login reply adds the rest.
    static engine::Shared<AccountModel> read(const JsonObject& entry);

    std::int64_t id = -1;
    std::string fbId;
    std::string username;
    double money = 0;
    bool isFacebookLogin = true;
    std::string phone;
    std::string shareId;
};
