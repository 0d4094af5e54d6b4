#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Store/Database.h"
#include "Web/Html.h"
#include "Web/Language.h"
#include "Web/Links.h"

namespace server {

// The pages that the replies point to, in markup simple enough for the game's web view.
// Lives inside one transaction. An unknown id gives nothing.
class Pages {
public:
    Pages(Database& database, const std::string& origin, Language language)
        : database_(database), language_(language), links_(origin, language) {}

    std::optional<Html> team(int64_t id) const;
    std::optional<Html> match(int64_t id) const;
    std::optional<Html> offer(int64_t id) const;

private:
    Html document(const std::string& title, const Html& header, const Html& body) const;
    Html matchList(const std::string& heading, const std::vector<Row>& matches) const;
    Html results(const std::string& heading, int64_t team, int64_t count) const;
    Html side(const Row& match, const std::string& which) const;
    Html odds(const Row& match) const;

    Database& database_;
    Language language_;
    Links links_;
};

}  // namespace server
