/*
 * Splits a comment's look in two: build lays out the nodes with an empty label, and fill later
 * finds that label by its tag. So a row must be built before it is filled.
 */
#include "Screen/Layer/CommentRow.h"

#include "Base/Elements.h"
#include "Base/RemotePicture.h"

namespace {

enum RowTag { kAvatar, kText };

constexpr Size kAvatarBox{74, 74};
constexpr float kPlaceholderScale = 25.0f / 68;

}  // namespace

void CommentRow::build(Node& row) const {
    const TextStyle style{.size = 26,
                          .colour = kBlack,
                          .verticalAlignment = VerticalAlignment::Middle,
                          .boxWidth = textWidth,
                          .boxLines = 2};
    addLabel(row, "", style, {100, 48}, kMiddleLeft)->setTag(kText);
    addRule(row, {0, 0}, size.width, ruleColour);
}

void CommentRow::fill(Node& row, const CommentModel& comment) const {
    // The label's fixed height of 48 in build matches this half only for rows 96 high.
    const Point centre{50, size.height / 2};
    showAvatar(row, {kAvatar, Img::DefaultAvatar, centre, kAvatarBox, kPlaceholderScale},
               comment.fbId);
    setLabel(row, kText, comment.name + ": " + comment.content);
}
