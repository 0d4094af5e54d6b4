/*
 * Lists the account's bets, each as a band with the two teams over three captioned columns. A
 * small table ties each caption to the tag of the value label under it, and createTableViewCell
 * lays out the columns from that table. reUserTableCell then finds the labels by tag and writes
 * the time, the rate and the outcome of one bet, with the outcome's text and colour chosen
 * together from its status.
 */
#include "Screen/HistoryScreen.h"

#include <array>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Screen/Row/TeamBand.h"

namespace {

enum RowTag { kTimeBet = teamBand::kFirstOwnTag, kRate, kStatus };

struct Column {
    Text caption;
    RowTag valueTag;
};

struct Outcome {
    std::string text;
    Colour colour;
};

constexpr Size kRowSize{kCanvas.width, 240};
constexpr float kBandBottom = kRowSize.height - teamBand::kHeight;
constexpr Colour kGrey{144, 144, 144};
constexpr TextStyle kValueStyle{.size = 28,
                                .colour = kGrey,
                                .alignment = Alignment::Centre,
                                .lineSpacing = teamBand::kLineSpacing};
constexpr std::array<Column, 3> kColumns{
    {{Text::Time, kTimeBet}, {Text::OddsAndStake, kRate}, {Text::Status, kStatus}}};
// The columns share the row equally, so another entry in kColumns narrows them all.
constexpr float kColumnWidth = kRowSize.width / kColumns.size();

Outcome outcomeOf(int status) {
    switch (status) {
        case HistoryModel::kWaiting: return {Res::getString(Text::Waiting), {121, 191, 94}};
        case HistoryModel::kWon: return {Res::getString(Text::Won), {254, 150, 16}};
        case HistoryModel::kDrawn: return {Res::getString(Text::Drawn), colour::kGreen};
        case HistoryModel::kLost: return {Res::getString(Text::Lost), kGrey};
        // A status with no case of its own leaves the cell blank rather than showing a wrong
        // result.
        default: return {"", kGrey};
    }
}

}  // namespace

Shared<BaseLayer> HistoryScreen::onCreateLayer() {
    auto view = createView(Text::History);
    createTable(*view, {0, 0, kCanvas.width, application().contentTop()});
    return view;
}

// The account's id is read at each call, as the screen keeps no copy of it.
Query HistoryScreen::listQuery() const {
    return Query::game("gethistorybet").add("userid", account().id);
}

Size HistoryScreen::rowSize() {
    return kRowSize;
}

void HistoryScreen::createTableViewCell(Node& row) {
    addRule(row, {0, 0}, kRowSize.width, colour::kDarkRule);
    addRule(row, {0, kBandBottom / 2});
    teamBand::build(row, kBandBottom, colour::kGreen);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const float left = kColumnWidth * i;
        const float x = left + kColumnWidth / 2;
        // Lines go between columns only, so three columns get two.
        if (i > 0) addUprightRule(row, {left, 0}, kBandBottom);
        addLabel(row, kColumns[i].caption, {font::kRegular, 30, kBlack}, {x, 120});
        addLabel(row, "", kValueStyle, {x, 42})->setTag(kColumns[i].valueTag);
    }
}

void HistoryScreen::reUserTableCell(long index, Node& row) {
    const HistoryModel& bet = *rows[index];
    teamBand::fill(row, kBandBottom, bet.timeMatch, {bet.team1, bet.img1}, {bet.team2, bet.img2});
    setLabel(row, kTimeBet, bet.timeBet);
    setLabel(row, kRate, bet.rate);
    const Outcome outcome = outcomeOf(bet.status);
    setLabel(row, kStatus, outcome.text);
    // The colour is set at each fill, because a row used again still has the colour of the bet it
    // showed before.
    row.childByTag<Label>(kStatus)->setColour(outcome.colour);
}
