#include "Api/Bets.h"

#include <array>

namespace server {
namespace {

constexpr int64_t kSmallestStake = 200;

struct Market {
    int64_t firstOutcome;
    int64_t outcomeCount;
};
// By the parameter "type": Asian handicap, 1X2, over/under.
constexpr std::array<Market, 3> kMarkets{{{3, 2}, {0, 3}, {5, 2}}};

constexpr Phrase kFinished{"This match is finished.", "Trận đấu đã kết thúc."};
constexpr Phrase kTooSmall{"The smallest bet is 200 coins.", "Mức cược tối thiểu là 200 coin."};
constexpr Phrase kTooLarge{"You do not have enough coins for this bet.",
                           "Bạn không đủ coin để đặt cược."};
constexpr Phrase kPlaced{"You have bet {} coins. Good luck!",
                         "Bạn đã đặt cược {} coin. Chúc may mắn!"};

}  // namespace

Json placeBet(Call& call) {
    const auto player = call.player("userid");
    const auto match = call.match();
    const Market& market = kMarkets[call.query.number("type", kMarkets.size() - 1)];
    const int64_t outcome =
        market.firstOutcome + call.query.number("indexbet", market.outcomeCount - 1);
    const int64_t stake = call.query.number("money");

    if (!player) return call.refuse(kUnknownPlayer);
    if (!match) return call.refuse(kUnknownMatch);
    if (match->integer("is_open") == 0) return call.refuse(kFinished);
    if (stake < kSmallestStake) return call.refuse(kTooSmall);
    if (stake > player->integer("coins")) return call.refuse(kTooLarge);

    call.addCoins(*player, -stake);
    call.database.change(
        "INSERT INTO bets (player_id, match_id, outcome, stake) VALUES (?, ?, ?, ?)",
        {player->integer("id"), match->integer("id"), outcome, stake});
    return call.accept(kPlaced, stake);
}

Json listStakes(Call& call) {
    const auto player = call.player("userid");
    const auto match = call.match();
    if (!player) return call.refuse(kUnknownPlayer);
    if (!match) return call.refuse(kUnknownMatch);

    std::string stakes;
    for (const Row& row : call.database.all(
             R"(SELECT coalesce(sum(stake), 0) AS staked FROM outcomes
                LEFT JOIN bets ON outcome = outcomes.id AND player_id = ? AND match_id = ?
                GROUP BY outcomes.id ORDER BY outcomes.id)",
             {player->integer("id"), match->integer("id")})) {
        if (!stakes.empty()) stakes += '|';
        stakes += row.text("staked");
    }
    return call.accept().with("money", stakes);
}

}  // namespace server
