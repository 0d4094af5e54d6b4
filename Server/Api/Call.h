#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Api/Json.h"
#include "Api/Query.h"
#include "Store/Database.h"
#include "Web/Language.h"
#include "Web/Links.h"

namespace server {

inline constexpr int64_t kAccepted = 1;
inline constexpr int64_t kRefused = -1;

inline constexpr Phrase kUnknownPlayer{"This account does not exist. Please log in again.",
                                       "Tài khoản không tồn tại. Vui lòng đăng nhập lại."};
inline constexpr Phrase kUnknownMatch{"This match does not exist.", "Trận đấu không tồn tại."};

// One request while its endpoint handles it, inside the request's own transaction.
struct Call {
    Database& database;
    Query& query;
    Language language;
    Links links;

    // The player whose id is the parameter `key`.
    std::optional<Row> player(const std::string& key);
    // The card of the match whose id is the parameter "matchid".
    std::optional<Row> match();
    // A column of the table "settings".
    int64_t setting(const std::string& name);
    void addCoins(const Row& player, int64_t coins);

    Json accept() const { return reply(kAccepted, ""); }
    Json accept(const Phrase& message) const { return reply(kAccepted, language.say(message)); }
    // `message` has a "{}" for the coins.
    Json accept(const Phrase& message, int64_t coins) const;
    Json refuse(const Phrase& message) const { return reply(kRefused, language.say(message)); }
    static Json reply(int64_t status, const std::string& message);
};

}  // namespace server
