/*
 * Draws three market bands one above another and puts a button and a stake label on each outcome.
 * The constructor cuts the match's odds strings into pieces, draws the bands, then walks
 * kOutcomes, which says for each slot the band, the piece holding the odds and the column. The
 * slot is the shared key: it indexes the buttons, the labels, the touch targets and the stakes
 * given to showStakes, so all of them follow the order of kOutcomes.
 */
#include "Screen/Layer/OddsBoard.h"

#include "Base/Elements.h"
#include "Utils/StringUtil.h"
#include "Utils/Util.h"

namespace {

using Pieces = StringUtil::Pieces;

constexpr int kColumnCount = 3;
constexpr int kMiddleColumn = 1;
constexpr std::array kButtonPictures{Img::Button1, Img::Button2, Img::Button3};

constexpr float kTitleWidth = 150;
constexpr float kColumnWidth = (kCanvas.width - kTitleWidth) / kColumnCount;
constexpr float kBoardBottom = 337;
// From the bottom up, a market's band has a row of stakes, one of buttons and one of headings.
constexpr float kTextRowHeight = 60;
constexpr float kButtonRowHeight = 70;
// 2 * 60 + 70 = 190, so the bands start at 337, 527 and 717, and the board's top is at 907.
constexpr float kBandHeight = 2 * kTextRowHeight + kButtonRowHeight;
constexpr float kHeadingRowBottom = kTextRowHeight + kButtonRowHeight;

constexpr Colour kBandRule{72, 71, 68};
constexpr TextStyle kHeadingStyle{font::kBold, 26, kBlack, Alignment::Centre};
constexpr TextStyle kStakeStyle{font::kRegular, 26, colour::kGreen};
constexpr ButtonStyle kOddsStyle{.size = {140, 50}, .fontSize = 26};

struct Band {
    Text title;
    std::array<std::string, kColumnCount> headings;
    Pieces values;
    float bottom;

    // Half the band is also the middle of the button row, as the text rows above and below it are
    // equally high: 60 + 70 / 2 = 95.
    float buttonY() const { return bottom + kBandHeight / 2; }
};

// Missing pieces are empty, and further ones are dropped.
Pieces splitInto(std::size_t count, const std::string& text, const std::string& separator) {
    Pieces pieces;
    StringUtil::split(text, separator, pieces);
    // Callers index the pieces without a check, so the count must hold even for an empty or short
    // string.
    pieces.resize(count);
    return pieces;
}

std::string goals(const std::string& number) {
    return StringUtil::convertFloat2Hs(number, true);
}

std::string handicapText(const std::string& handicap) {
    const Pieces sides = splitInto(2, handicap, ":");
    return goals(sides[0]) + ":" + goals(sides[1]);
}

float columnCentre(int column) {
    return kTitleWidth + kColumnWidth * (column + 0.5f);
}

void addBand(Node& board, const Band& band) {
    const float headingRow = band.bottom + kHeadingRowBottom;
    addLabel(board, band.title, kHeadingStyle, {kTitleWidth / 2, band.buttonY()});
    for (int column = 0; column < kColumnCount; ++column) {
        addLabel(board, band.headings[column], kHeadingStyle,
                 {columnCentre(column), headingRow + kTextRowHeight / 2});
    }
    for (const float y : {band.bottom + kTextRowHeight, headingRow}) {
        addRule(board, {kTitleWidth, y}, kCanvas.width - kTitleWidth);
    }
    addUprightRule(board, {kTitleWidth, band.bottom}, kBandHeight);
    // The uprights between columns cross only the stakes and the headings, leaving the button row
    // open.
    for (int column = 1; column < kColumnCount; ++column) {
        const float x = kTitleWidth + kColumnWidth * column;
        addUprightRule(board, {x, band.bottom}, kTextRowHeight);
        addUprightRule(board, {x, headingRow}, kTextRowHeight);
    }
    addRule(board, {0, band.bottom}, kCanvas.width, kBandRule);
}

}  // namespace

OddsBoard::OddsBoard(const MatchModel& match) {
    const auto text = Res::getString;
    const Band result{Text::ResultMarket,
                      {"1", "X", "2"},
                      splitInto(kColumnCount, match.rateEuro, "|"),
                      kBoardBottom + 2 * kBandHeight};
    const Band handicap{Text::HandicapMarket,
                        {text(Text::Home), text(Text::Odds), text(Text::Guest)},
                        splitInto(kColumnCount, match.rateAsia, "|"),
                        kBoardBottom + kBandHeight};
    const Band total{Text::TotalMarket,
                     {text(Text::Over), text(Text::GoalLine), text(Text::Under)},
                     splitInto(kColumnCount, match.rateScore, "|"),
                     kBoardBottom};
    // Indexed below by the value of Market, so the order must stay Handicap 0, Result 1, Total 2,
    // whatever the order of the bands on the board.
    const std::array byMarket{&handicap, &result, &total};
    for (const Band* band : byMarket) addBand(*this, *band);

    const float middle = columnCentre(kMiddleColumn);
    // In the handicap and total markets the first piece is the line and not odds. It fills the
    // middle column, which has no button there.
    addLabel(*this, handicapText(handicap.values[0]), kHeadingStyle, {middle, handicap.buttonY()});
    addLabel(*this, goals(total.values[0]), kHeadingStyle, {middle, total.buttonY()});

    for (std::size_t slot = 0; slot < kOutcomes.size(); ++slot) {
        const Outcome& outcome = kOutcomes[slot];
        // Slot 4, for example, is the handicap's away side: it takes byMarket[0], shows piece 2
        // and stands in column 2.
        const Band& band = *byMarket[static_cast<int>(outcome.market)];
        const float x = columnCentre(outcome.column);
        oddsButtons[slot] = addButton(*this, kButtonPictures[outcome.column],
                                      band.values[outcome.piece], kOddsStyle, {x, band.buttonY()});
        stakeLabels[slot] = addLabel(*this, "", kStakeStyle, {x, band.bottom + kTextRowHeight / 2});
    }
}

void OddsBoard::addTargets(TapTracker& targets, int firstTarget) const {
    for (int slot = 0; slot < std::ssize(kOutcomes); ++slot) {
        targets.add(firstTarget + slot, hitButton(oddsButtons[slot].get(), {0, 15}));
        // The same number as the button's, so a tap on the stake counts as a tap on the odds.
        targets.add(firstTarget + slot, hitNode(stakeLabels[slot].get(), {150, kTextRowHeight}));
    }
}

void OddsBoard::showStakes(const Stakes& stakes) {
    for (std::size_t slot = 0; slot < stakes.size(); ++slot) {
        // A stake of zero means no bet, and the label then shows a caption instead of an amount.
        stakeLabels[slot]->setText(stakes[slot] == 0 ? Res::getString(Text::YourBet)
                                                     : Util::convertMoney(stakes[slot]) + " Coins");
    }
}
