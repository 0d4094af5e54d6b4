#pragma once

#include <array>
#include <cstdint>

// The values are the "type" of a bet on the game server.
enum class Market { Handicap = 0, Result = 1, Total = 2 };

// Something that a player can stake on.
struct Outcome {
    Market market;
    // Within the market; the "indexbet" of a bet.
    int index;
    // Which of the market's three values in the match holds the odds.
    int piece;
    // On the odds board.
    int column;
};

// An outcome's place here is its slot: the game server lists a player's stakes in this order.
inline constexpr std::array<Outcome, 7> kOutcomes{{
    {Market::Result, 0, 0, 0},    // home
    {Market::Result, 1, 1, 1},    // draw
    {Market::Result, 2, 2, 2},    // away
    {Market::Handicap, 0, 1, 0},  // home
    {Market::Handicap, 1, 2, 2},  // away
    {Market::Total, 0, 1, 0},     // over
    {Market::Total, 1, 2, 2},     // under
}};

// Coins by slot.
using Stakes = std::array<std::int64_t, kOutcomes.size()>;
