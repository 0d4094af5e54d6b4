/*
 * Downloads the matches of one league, lists them and opens the betting screen for one that is
 * still open. The list and isLoaded belong to the screen, not to its view, so a layer created
 * again shows the matches it has, and a new request then takes a pull. Until an answer has been
 * taken, isLoaded stays false and the next layer asks again.
 */
#include "Screen/MatchScreen.h"

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Loader/Request.h"
#include "Screen/BettingScreen.h"
#include "Screen/Row/MatchRow.h"
#include "Utils/GameUtil.h"

namespace {

constexpr MatchRow kMatchRow{.height = 110,
                             .nameY = 59,
                             .nameStyle = {.font = font::kBold,
                                           .colour = kBlack,
                                           .alignment = Alignment::Centre,
                                           .verticalAlignment = VerticalAlignment::Middle,
                                           .lineSpacing = 0.95f,
                                           .boxWidth = MatchRow::kNameWidth,
                                           .boxLines = 2}};

}  // namespace

void openBettingScreen(const Shared<MatchModel>& match) {
    GameUtil::showAdvBannerAuto(false);
    application().switchScreenWithAni(BettingScreen::create(match));
}

void MatchScreen::onLayerCreated() {
    BrowseScreen::onLayerCreated();
    createTable(*getLayer(), {0, 0, kCanvas.width, application().contentTop()}, Pull::ToRefresh);
    if (isLoaded) {
        showListOrEmptyLabel();
    } else {
        loadMatches();
    }
}

void MatchScreen::loadMatches() {
    request(this, Query::game("getmatchs").add("leagueid", leagueId).language(), kLongToast,
            &MatchScreen::onReceiverData);
}

// An accepted answer replaces the list and a refusal empties it; both count as loaded. Any other
// failure returns early and keeps the old list on show.
void MatchScreen::onReceiverData(const char* json) {
    Progress::hide();
    const Reply reply(json);
    auto received = reply.models<MatchModel>("matchs");
    if (acceptOrToast(reply, kLongToast)) {
        matches = std::move(received);
    } else if (reply.refusal()) {
        matches.clear();
    } else {
        return;
    }
    isLoaded = true;
    reloadTable();
    showListOrEmptyLabel();
}

void MatchScreen::showListOrEmptyLabel() {
    // The answer can arrive when the view is gone; the matches are then just kept for the next
    // one.
    if (!tableView) return;
    tableView->setVisible(!matches.empty());
    emptyLabel->setVisible(matches.empty());
}

Size MatchScreen::rowSize() {
    return kMatchRow.size();
}

void MatchScreen::createTableViewCell(Node& row) {
    kMatchRow.build(row);
}

void MatchScreen::reUserTableCell(long index, Node& row) {
    const MatchModel& match = *matches[index];
    kMatchRow.fill(row, match, match.isOpen() ? colour::kGreen : colour::kAmber);
}

void MatchScreen::tableCellTouched(long index) {
    // A reload may have shortened the list since the touched row was drawn.
    if (index >= rowCount()) return;
    if (matches[index]->isOpen()) {
        // Captures the match itself rather than its index, because a refresh during the delay
        // could put another match there or none.
        afterTapDelay([match = matches[index]] { openBettingScreen(match); });
    } else {
        showNotice(Res::getString(Text::MatchFinished));
    }
}
