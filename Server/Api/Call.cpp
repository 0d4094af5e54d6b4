#include "Api/Call.h"

namespace server {

std::optional<Row> Call::player(const std::string& key) {
    return database.first("SELECT * FROM players WHERE id = ?", {query.number(key)});
}

std::optional<Row> Call::match() {
    return database.first("SELECT * FROM match_cards WHERE id = ?", {query.number("matchid")});
}

int64_t Call::setting(const std::string& name) {
    const auto settings = database.first("SELECT * FROM settings");
    return settings ? settings->integer(name) : 0;
}

void Call::addCoins(const Row& player, int64_t coins) {
    database.change("UPDATE players SET coins = coins + ? WHERE id = ?",
                    {coins, player.integer("id")});
}

Json Call::accept(const Phrase& message, int64_t coins) const {
    return reply(kAccepted, language.say(message, formatCoins(coins)));
}

Json Call::reply(int64_t status, const std::string& message) {
    return Json().with("status", status).with("message", message);
}

}  // namespace server
