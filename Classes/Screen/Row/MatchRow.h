#pragma once

#include "Base/Elements.h"
#include "Model/MatchModel.h"

// The shape of a match's row: the start time between the two teams' logos and names.
struct MatchRow {
    Size size() const { return {kCanvas.width, height}; }
    void build(Node& row) const;
    void fill(Node& row, const MatchModel& match, Colour timeColour) const;

    static constexpr float kNameWidth = 150;

    float height;
    float nameY;
    TextStyle nameStyle;
};
