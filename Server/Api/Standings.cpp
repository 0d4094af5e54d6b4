#include "Api/Standings.h"

#include <limits>

namespace server {
namespace {

constexpr int64_t kPageSize = 20;

enum BetStatus : int64_t { kWon = 1, kDrawn = 2, kLost = 3 };

int64_t pageOffset(Call& call) {
    return call.query.number("pageindex", std::numeric_limits<int32_t>::max()) * kPageSize;
}

// Two short lines, as in "Away +0.5" over "1.95 / 2.000".
std::string describeBet(const Call& call, const Row& bet) {
    std::string pick = call.language.read(bet, "name");
    if (!bet.isNull("line")) pick.append(" ").append(bet.text("line"));
    return pick + "\n" + bet.text("odds") + " / " + formatCoins(bet.integer("stake"));
}

}  // namespace

Json listHistory(Call& call) {
    const auto player = call.player("userid");
    if (!player) return call.refuse(kUnknownPlayer);

    std::vector<Json> bets;
    for (const Row& bet : call.database.all(
             "SELECT * FROM bet_slips WHERE player_id = ? ORDER BY id DESC LIMIT ? OFFSET ?",
             {player->integer("id"), kPageSize, pageOffset(call)})) {
        bets.push_back(Json()
                           .with("team", bet.text("title"))
                           .with("img1", call.links.picture(bet.text("home_picture")))
                           .with("img2", call.links.picture(bet.text("away_picture")))
                           .with("timematch", bet.text("start"))
                           .with("timebet", bet.text("placed"))
                           .with("rate", describeBet(call, bet))
                           .with("status", bet.integer("status")));
    }
    return call.accept().with("lists", std::move(bets));
}

Json listTopWinners(Call& call) {
    std::vector<Json> winners;
    for (const Row& row : call.database.all(
             R"(SELECT username, count(*) AS wins, sum(payout - stake) AS won
                FROM bets JOIN players ON players.id = player_id WHERE status = ?
                GROUP BY player_id ORDER BY wins DESC, won DESC, player_id LIMIT ? OFFSET ?)",
             {kWon, kPageSize, pageOffset(call)})) {
        winners.push_back(Json()
                              .with("username", row.text("username"))
                              .with("countwin", row.integer("wins"))
                              .with("money", row.integer("won")));
    }
    return call.accept().with("lists", std::move(winners));
}

Json listRichest(Call& call) {
    std::vector<Json> players;
    for (const Row& row :
         call.database.all("SELECT social_id, username, coins FROM players ORDER BY coins DESC, id "
                           "LIMIT ? OFFSET ?",
                           {kPageSize, pageOffset(call)})) {
        players.push_back(Json()
                              .with("fbid", row.text("social_id"))
                              .with("username", row.text("username"))
                              .with("money", row.integer("coins")));
    }
    return call.accept().with("lists", std::move(players));
}

Json countResults(Call& call) {
    const auto player = call.player("userid");
    const auto count = [&](BetStatus status) {
        const auto row = call.database.first(
            "SELECT count(*) AS bets FROM bets WHERE player_id = ? AND status = ?",
            {call.query.number("userid"), status});
        return row ? row->integer("bets") : 0;
    };
    // The game reads the counts of a refusal too.
    return (player ? call.accept() : call.refuse(kUnknownPlayer))
        .with("win", count(kWon))
        .with("draw", count(kDrawn))
        .with("lost", count(kLost));
}

}  // namespace server
