/*
 * Draws the header and rows that standings lists share, with the columns taken from the caller's
 * layout. The same layout must go to both, or the upright rules will not meet.
 */
#include "Screen/Row/Standings.h"

#include "App/Application.h"
#include "Utils/Util.h"

namespace standings {
namespace {

constexpr TextStyle kMoneyStyle{.colour = {240, 118, 9}};

}  // namespace

Node* addHeader(Node& view, const Layout& layout) {
    // The header hangs from the top of the content area.
    const float bottom = application().contentTop() - kHeaderHeight;
    Node* header = addBox(view, colour::kHeader, {0, bottom, kCanvas.width, kHeaderHeight});
    for (const float x : layout.columnEdges) addUprightRule(*header, {x, 0}, kHeaderHeight);
    addRule(*header, {0, -1});
    return header;
}

void buildRow(Node& row, const Layout& layout) {
    const float middle = layout.rowHeight / 2;
    addLabel(row, "", {font::kBold, 30, kBlack}, {kPlaceX, middle})->setTag(kPlace);

    TextStyle playerStyle = kCellStyle;
    playerStyle.boxWidth = layout.playerWidth;
    playerStyle.boxLines = 1;
    Label* player = addLabel(row, "", playerStyle, {layout.playerLeft, middle}, kTopLeft);
    // The label hangs from its top edge, so it is raised by half a line to centre it. In a row 140
    // high, a line of 36 gets its top at 88 and spans 52 to 88, around the middle at 70.
    player->setY(middle + player->lineHeight() / 2);
    player->setTag(kPlayer);

    addLabel(row, "", kMoneyStyle, {layout.moneyX, middle})->setTag(kMoney);
    for (const float x : layout.columnEdges) addUprightRule(row, {x, 0}, layout.rowHeight);
    addRule(row, {0, 0});
}

void fillRow(Node& row, long index, const std::string& player, double money) {
    setLabel(row, kPlace, std::to_string(index + 1));
    setLabel(row, kPlayer, player);
    // The amount arrives as a double and is turned into whole coins before it is formatted.
    setLabel(row, kMoney, Util::convertMoney(Util::wholeCoins(money)));
}

}  // namespace standings
