#include "Screen/TopScreen.h"

#include <array>

namespace {

enum RowTag { kWins = standings::kFirstOwnTag };

constexpr float kWinsX = 480;
constexpr std::array<float, 3> kColumnEdges{100, 400, 560};
constexpr standings::Layout kLayout{.rowHeight = 120,
                                    .playerLeft = 120,
                                    .playerWidth = 260,
                                    .moneyX = 640,
                                    .columnEdges = kColumnEdges};

void addHeading(Node& header, Text text, float x, float size) {
    const TextStyle style{.font = font::kBold,
                          .size = size,
                          .colour = kBlack,
                          .alignment = Alignment::Centre,
                          .lineSpacing = 0.9f};
    addLabel(header, text, style, {x, 45});
}

void createTag(Node& view) {
    Node& header = *standings::addHeader(view, kLayout);
    addHeading(header, Text::TopPlace, standings::kPlaceX, 30);
    addHeading(header, Text::TopPlayer, 250, 30);
    addHeading(header, Text::TopWins, kWinsX, 27);
    addHeading(header, Text::TopMoney, kLayout.moneyX, 27);
}

}  // namespace

Shared<BaseLayer> TopScreen::onCreateLayer() {
    auto view = createView(Text::RacingTop);
    createTag(*view);
    return view;
}

Query TopScreen::listQuery() const {
    return Query::game("gettop");
}

Size TopScreen::rowSize() {
    return {kCanvas.width, kLayout.rowHeight};
}

void TopScreen::createTableViewCell(Node& row) {
    standings::buildRow(row, kLayout);
    addLabel(row, "", standings::kCellStyle, {kWinsX, kLayout.rowHeight / 2})->setTag(kWins);
}

void TopScreen::reUserTableCell(long index, Node& row) {
    const TopModel& player = *rows[index];
    standings::fillRow(row, index, player.username, player.money);
    setLabel(row, kWins, std::to_string(player.countWin));
}
