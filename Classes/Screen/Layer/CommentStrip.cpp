/*
 * Lays out a heading bar, a fixed set of preview rows below it and a link to further comments. The
 * constructor makes all the nodes once; show then only fills, hides or moves them, so it can be
 * called again with each new list. Touches go through addTargets, which hands the writing area and
 * the link to the caller's tracker.
 */
#include "Screen/Layer/CommentStrip.h"

#include "Base/Elements.h"
#include "Screen/Layer/CommentRow.h"

namespace {

constexpr Rect kHeading{0, 277, kCanvas.width, 60};
constexpr Rect kWriteArea{520, kHeading.y, kCanvas.width - 520, kHeading.height};
constexpr Colour kHeadingColour{225, 225, 225};
constexpr TextStyle kHintStyle{font::kRegular, 26, {100, 100, 100}};
constexpr CommentRow kRow{{kCanvas.width, 96}, 605, colour::kRule};

}  // namespace

CommentStrip::CommentStrip() {
    Node& heading = *addBox(*this, kHeadingColour, kHeading);
    addLabel(heading, Text::CommentCaption, {font::kBold, 26, kBlack}, {25, 33}, kMiddleLeft);
    addLabel(heading, Text::WriteComment, kHintStyle, {540, 33}, kMiddleLeft);
    addSprite(heading, Img::PenIcon, {530, 27}, kMiddleRight);

    // Rows stack downwards from the heading's lower edge: 277 - 96 = 181 for the first, then 85.
    float y = kHeading.y;
    for (Shared<Node>& row : previewRows) {
        y -= kRow.size.height;
        row = add(Node::create(), {0, y});
        kRow.build(*row);
    }

    viewMoreLabel = addLabel(*this, Text::ViewMore, kHintStyle, {kCanvas.width / 2, 0});
    const float width = viewMoreLabel->size().width;
    viewMoreLine = addRule(*this, {(kCanvas.width - width) / 2, 0}, width, kHintStyle.colour);
    show({});
}

void CommentStrip::addTargets(TapTracker& targets, int writeTarget, int viewMoreTarget) const {
    targets.add(writeTarget, hitArea(kWriteArea));
    targets.add(viewMoreTarget, hitNode(viewMoreLabel.get(), {180, 70}));
}

void CommentStrip::show(const std::vector<Shared<CommentModel>>& comments) {
    for (std::size_t i = 0; i < previewRows.size(); ++i) {
        Node& row = *previewRows[i];
        row.setVisible(i < comments.size());
        if (!row.isVisible()) continue;
        kRow.fill(row, *comments[i]);
        // The last visible row wins, so the link follows the list: y 151 after one comment, 55
        // after two.
        viewMoreLabel->setY(row.position().y - 30);
    }
    viewMoreLine->setY(viewMoreLabel->position().y - viewMoreLabel->lineHeight() / 2);
    viewMoreLabel->setVisible(!comments.empty());
    viewMoreLine->setVisible(!comments.empty());
}
