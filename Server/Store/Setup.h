#pragma once

#include <optional>
#include <string>

#include "Store/Database.h"
#include "Store/SharedFiles.h"

namespace server {

// What a player needs to try the game out.
struct Practice {
    std::string username;
    // False once the account has another password than the one given to `setUp`.
    bool passwordHolds = false;
    std::string cardSerial;
    std::string cardCode;
};

// Seeds a new database, whole or not at all, and keeps the open matches of an old one in the
// future. Gives nothing when the database cannot be used.
std::optional<Practice> setUp(Database& database, const SharedFiles& files,
                              const std::string& practicePassword);

}  // namespace server
