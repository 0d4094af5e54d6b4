#pragma once

#include <string>

#include "Res/Style.h"
#include "Utils/Prelude.h"

inline constexpr float kTournamentRowHeight = 108;

// The shape of a row that leads further: a league's logo, a name and an arrow.
struct LinkRow {
    Size size() const { return {kCanvas.width, height}; }
    void build(Node& row) const;
    void fill(Node& row, const std::string& name, const std::string& logoUrl) const;

    float height = kTournamentRowHeight;
    float logoX = 60;
    Size logoBox{80, 80};
    float nameLeft = 130;
    // A longer name is cut off; 0 follows the text.
    float nameWidth = 0;
};
