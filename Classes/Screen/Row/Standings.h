#pragma once

#include <span>
#include <string>

#include "Base/Elements.h"

// What the top list and the ranking have in common: a table of place, player and money.
namespace standings {

inline constexpr float kHeaderHeight = 80;
inline constexpr float kPlaceX = 50;
inline constexpr TextStyle kCellStyle{.colour = colour::kGreen};

// A row's further children start at kFirstOwnTag.
enum RowTag { kPlace, kPlayer, kMoney, kFirstOwnTag };

struct Layout {
    float rowHeight;
    float playerLeft;
    float playerWidth;
    float moneyX;
    std::span<const float> columnEdges;
};

// The ruled band under the advertisement strip, for the caller to write its headings on.
Node* addHeader(Node& view, const Layout& layout);
void buildRow(Node& row, const Layout& layout);
void fillRow(Node& row, long index, const std::string& player, double money);

}  // namespace standings
