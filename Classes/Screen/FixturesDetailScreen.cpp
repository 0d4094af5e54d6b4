/*
 * Requests the matches of one category and lists them, one to a row. A row is made in two steps:
 * createTableViewCell lays out empty score labels under tags, and reUserTableCell finds them by
 * those tags and writes a match into them. A change to the tags or labels in one step must be
 * matched in the other.
 */
#include "Screen/FixturesDetailScreen.h"

#include "Base/Elements.h"
#include "Loader/Request.h"
#include "Screen/Row/TeamBand.h"

namespace {

enum RowTag { kHomeScore = teamBand::kFirstOwnTag, kAwayScore };

constexpr Size kRowSize{kCanvas.width, 160};
constexpr float kBandBottom = kRowSize.height - teamBand::kHeight;

}  // namespace

Shared<BaseLayer> FixturesDetailScreen::onCreateLayer() {
    auto view = createPage();
    createBanner(*view, title, kTitleCap);
    createTable(*view, {0, 0, kCanvas.width, kTitleBarBottom});
    return view;
}

void FixturesDetailScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    // The rows belong to the screen, not to the layer, so a layer created again shows them without
    // a second request.
    if (!rows.empty()) return;
    request(this, Query::game("getdetailfix").add("idcate", categoryId).language(), kShortToast,
            &FixturesDetailScreen::onReceiverData);
}

void FixturesDetailScreen::onReceiverData(const char* json) {
    Progress::hide();
    const Reply reply(json);
    auto received = reply.models<MatchFixModel>("matchs");
    // The old rows are replaced only past this check, so a reply that is not accepted leaves the
    // list as it was.
    if (!acceptOrToast(reply, kShortToast)) return;
    rows = std::move(received);
    reloadTable();
}

Size FixturesDetailScreen::rowSize() {
    return kRowSize;
}

void FixturesDetailScreen::createTableViewCell(Node& row) {
    constexpr TextStyle kScoreStyle{font::kBold, 28, kBlack};
    constexpr float kScoreY = 45;
    teamBand::build(row, kBandBottom, kWhite);
    addRule(row, {0, 0}, kRowSize.width, colour::kDarkRule);
    addLabel(row, "", kScoreStyle, {110, kScoreY})->setTag(kHomeScore);
    addLabel(row, Text::Score, {font::kBold, 28, colour::kGreen}, {kRowSize.width / 2, kScoreY});
    addLabel(row, "", kScoreStyle, {610, kScoreY})->setTag(kAwayScore);
}

void FixturesDetailScreen::reUserTableCell(long index, Node& row) {
    const MatchFixModel& match = *rows[index];
    teamBand::fill(row, kBandBottom, match.timeStart, {match.team1, match.img1},
                   {match.team2, match.img2});
    setLabel(row, kHomeScore, match.score1);
    setLabel(row, kAwayScore, match.score2);
}
