/*
 * Lists a category's leagues in a table under a section header, and opens the matches of the one
 * touched. The table is made only when there are leagues; otherwise a label says the list is
 * empty.
 */
#include "Screen/LeagueScreen.h"

#include "App/Application.h"
#include "Base/Elements.h"
#include "Screen/MatchScreen.h"
#include "Screen/Row/LinkRow.h"

namespace {

constexpr LinkRow kLeagueRow{
    .height = 110, .logoX = 65, .logoBox = {120, 90}, .nameLeft = 140, .nameWidth = 520};

float listTop() {
    // The header takes up the space above this height and the table all below it, so the two meet
    // without overlap.
    return application().contentTop() - kSectionHeaderHeight;
}

void openLeague(const LeagueModel& league) {
    application().switchScreenWithAni(MatchScreen::create(league.id, league.name));
}

}  // namespace

Shared<BaseLayer> LeagueScreen::onCreateLayer() {
    auto view = createView(category->name);
    addSectionHeader(*view, Text::Category, listTop());
    emptyLabel->setVisible(category->leagues.empty());
    return view;
}

void LeagueScreen::onLayerCreated() {
    BrowseScreen::onLayerCreated();
    if (!category->leagues.empty()) createTable(*getLayer(), {0, 0, kCanvas.width, listTop()});
}

Size LeagueScreen::rowSize() {
    return kLeagueRow.size();
}

void LeagueScreen::createTableViewCell(Node& row) {
    kLeagueRow.build(row);
}

void LeagueScreen::reUserTableCell(long index, Node& row) {
    const LeagueModel& league = *category->leagues[index];
    kLeagueRow.fill(row, league.name, league.img);
}

void LeagueScreen::tableCellTouched(long index) {
    if (index >= rowCount()) return;
    // The league is captured as a shared pointer, so it outlives the delay even if this screen
    // does not.
    afterTapDelay([league = category->leagues[index]] { openLeague(*league); });
}
