/*
 * Supplies what the paged list of standings leaves open: the endpoint, the header and the look of
 * a row. One layout serves both createTag and the rows, which keeps their columns in line.
 */
#include "Screen/RankScreen.h"

#include <array>

#include "Base/RemotePicture.h"

namespace {

// Starts where the tags of standings end, so the avatar cannot be mistaken for the place, player
// or money label of the same row.
enum RowTag { kAvatar = standings::kFirstOwnTag };

constexpr std::array<float, 2> kColumnEdges{100, 550};
// The player's name starts at 220 and is 330 wide, so it ends at 550, right on the second column
// edge.
constexpr standings::Layout kLayout{.rowHeight = 140,
                                    .playerLeft = 220,
                                    .playerWidth = 330,
                                    .moneyX = 635,
                                    .columnEdges = kColumnEdges};
constexpr PictureSlot kAvatarSlot{kAvatar, Img::DefaultAvatar, {160, 70}, {100, 100}, 0.49f};

void createTag(Node& view) {
    constexpr TextStyle kStyle{font::kBold, 30, kBlack};
    constexpr float kMiddle = standings::kHeaderHeight / 2;
    Node& header = *standings::addHeader(view, kLayout);
    addLabel(header, Text::RankPlace, kStyle, {standings::kPlaceX, kMiddle});
    addLabel(header, Text::RankPlayer, kStyle, {330, kMiddle});
    addLabel(header, Text::RankMoney, kStyle, {kLayout.moneyX, kMiddle});
}

}  // namespace

Shared<BaseLayer> RankScreen::onCreateLayer() {
    auto view = createView(Text::Rank);
    createTag(*view);
    return view;
}

Query RankScreen::listQuery() const {
    return Query::game("getrank");
}

Size RankScreen::rowSize() {
    return {kCanvas.width, kLayout.rowHeight};
}

void RankScreen::createTableViewCell(Node& row) {
    // Makes no avatar; showAvatar gets the slot for it each time the row is filled.
    standings::buildRow(row, kLayout);
}

void RankScreen::reUserTableCell(long index, Node& row) {
    const AccountModel& player = *rows[index];
    standings::fillRow(row, index, player.username, player.money);
    showAvatar(row, kAvatarSlot, player.fbId);
}
