/*
 * Builds the labels of a match's row once, then writes one match into them and shows both logos on
 * each fill. The two sides mirror each other around x = 360: names lie 255 away, logos 125.
 */
#include "Screen/Row/MatchRow.h"

#include "Base/RemotePicture.h"

namespace {

enum RowTag { kTime, kHomeName, kAwayName, kHomeLogo, kAwayLogo };

constexpr float kLogoSide = 70;
constexpr TextStyle kTimeStyle{.size = 29, .alignment = Alignment::Centre};

}  // namespace

void MatchRow::build(Node& row) const {
    addLabel(row, "", kTimeStyle, size().centre())->setTag(kTime);
    addLabel(row, "", nameStyle, {105, nameY})->setTag(kHomeName);
    addLabel(row, "", nameStyle, {615, nameY})->setTag(kAwayName);
    addRule(row, {0, 0});
}

void MatchRow::fill(Node& row, const MatchModel& match, Colour timeColour) const {
    setLabel(row, kTime, match.timeStart);
    // Set on every fill, since a reused row still has the last match's colour.
    row.childByTag<Label>(kTime)->setColour(timeColour);
    setLabel(row, kHomeName, match.team1);
    setLabel(row, kAwayName, match.team2);
    showLogo(row, teamLogoSlot(kHomeLogo, {235, height / 2}, kLogoSide), match.img1);
    showLogo(row, teamLogoSlot(kAwayLogo, {485, height / 2}, kLogoSide), match.img2);
}
