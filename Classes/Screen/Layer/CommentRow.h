#pragma once

#include "Model/CommentModel.h"
#include "Utils/Prelude.h"

// The look of a comment in a row: the author's picture, then two lines of name and text.
struct CommentRow {
    void build(Node& row) const;
    void fill(Node& row, const CommentModel& comment) const;

    Size size;
    float textWidth;
    Colour ruleColour;
};
