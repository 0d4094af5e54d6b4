#pragma once

#include <string>

#include "Utils/Prelude.h"

// The grey band that heads a bet or a fixture: the kick-off time between the two teams.
namespace teamBand {

inline constexpr float kHeight = 80;
inline constexpr float kLineSpacing = 0.85f;

// A row's further children start at kFirstOwnTag.
enum RowTag { kHomeName, kAwayName, kHomeLogo, kAwayLogo, kTime, kFirstOwnTag };

struct Team {
    const std::string& name;
    const std::string& logoUrl;
};

// `bottom` is the band's lower edge in the row.
void build(Node& row, float bottom, Colour timeColour);
void fill(Node& row, float bottom, const std::string& time, const Team& home, const Team& away);

}  // namespace teamBand
