#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Api/Call.h"

namespace server {

// One address of the game, payment or advertising service.
struct Endpoint {
    static const std::vector<Endpoint>& all();

    // The JSON reply, made in one transaction on any thread. A bad parameter is refused and
    // changes nothing. Gives nothing when the database failed.
    std::optional<std::string> answer(Database& database, Query query,
                                      const std::string& origin) const;

    std::string path;
    Json (*handler)(Call&);
    // The parameters that a request must carry, even if empty.
    std::vector<const char*> keys;
};

}  // namespace server
