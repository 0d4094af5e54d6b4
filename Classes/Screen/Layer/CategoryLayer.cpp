/*
 * Lays out a list of categories with up to three sections stacked under it. The sections are
 * created once, hidden, and updateAllLayer shows those that the main screen's data and the
 * application's flags call for, and sizes the list to match. Replies are stored in the main screen
 * first, then the layout and the table are brought up to date from there. The table is made at the
 * first onShowLayout, and updateAllLayer needs it.
 */
#include "Screen/Layer/CategoryLayer.h"

#include <algorithm>
#include <utility>

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Loader/Request.h"
#include "Screen/FixturesScreen.h"
#include "Screen/LeagueScreen.h"
#include "Screen/MainScreen.h"
#include "Screen/MatchScreen.h"
#include "Screen/Row/EarnRow.h"
#include "Screen/Row/LinkRow.h"
#include "Screen/Row/MatchRow.h"
#include "Utils/GameUtil.h"

namespace {

// A hot match with this id means that there is none, and its section is hidden.
constexpr int kNoMatch = -1;
constexpr float kSectionHeight = kSectionHeaderHeight + kTournamentRowHeight;
constexpr LinkRow kCategoryRow{.nameWidth = 530};
constexpr LinkRow kFixturesRow;
constexpr MatchRow kHotRow{.height = kTournamentRowHeight,
                           .nameY = kTournamentRowHeight / 2,
                           .nameStyle = {.font = font::kBold,
                                         .colour = kBlack,
                                         .alignment = Alignment::Centre,
                                         .breaksAnywhere = true,
                                         .boxWidth = MatchRow::kNameWidth}};

float listTop() {
    return TabPage::pageSize().height - kSectionHeaderHeight;
}

// The more sections there are under the list, the fewer of its rows are in view.
float listHeight(long categories, long sections) {
    // The caps are for one, two and three sections. Seven categories over two sections get three
    // rows of height, but two categories get just two, and the sections move up. With no section
    // the list takes the whole height, and the index below never becomes -1.
    constexpr std::array kRowCaps{5L, 3L, 2L};
    if (sections == 0) return listTop();
    return kTournamentRowHeight * std::min(categories, kRowCaps[sections - 1]);
}

// Only the height is tested, so a touch at any x counts. A hidden row takes no touch, and the weak
// hold lets the test outlive the row.
HitTest hitBand(const Node* row) {
    return [row = Weak(row)](Point point) {
        if (!row || !row->isVisible()) return false;
        const float y = row->toLocal(point).y;
        return y > 0 && y < row->size().height;
    };
}

void openCategory(const Shared<CategoryModel>& category) {
    if (category->isLeague) {
        application().switchScreenWithAni(MatchScreen::create(category->id, category->name));
    } else {
        application().switchScreenWithAni(LeagueScreen::create(category));
    }
}

}  // namespace

// Top is the upper edge of the header. Header and row are both placed by their lower edges, so
// each is set down by the height above that edge.
void CategoryLayer::Section::show(float top) const {
    header->setY(top - kSectionHeaderHeight);
    row->setY(top - kSectionHeight);
    header->setVisible(true);
    row->setVisible(true);
}

void CategoryLayer::Section::hide() const {
    header->setVisible(false);
    row->setVisible(false);
}

Shared<CategoryLayer> CategoryLayer::create(MainScreen* owner) {
    auto page = make<CategoryLayer>(owner);
    page->onCreateLayout();
    return page;
}

CategoryLayer::CategoryLayer(MainScreen* owner) : owner(owner) {}

void CategoryLayer::onCreateLayout() {
    addSectionHeader(*this, Text::Category, listTop());
    createLayEuro();
    createLayAdv();
    createLayHot();
}

void CategoryLayer::createLayEuro() {
    kFixturesRow.build(addSection(kFixtures, Text::Fixtures));
}

void CategoryLayer::createLayAdv() {
    earnRow::build(addSection(kEarn, Text::EarnCoins));
    // This offer hangs on a flag of the application, not on the leagues reply, so it can be shown
    // before that reply comes.
    if (application().isShowFull == 1) sections[kEarn].show(listTop() - kRuleThickness);
}

void CategoryLayer::createLayHot() {
    kHotRow.build(addSection(kHot, Text::HotMatch));
}

Node& CategoryLayer::addSection(SectionId id, Text caption) {
    Section& section = sections[id];
    // The height of 0 is a placeholder, as show sets the real one.
    section.header = Shared<Node>(addSectionHeader(*this, caption, 0));
    section.row = Node::create();
    section.row->setSize({kCanvas.width, kTournamentRowHeight});
    addChild(section.row);
    section.hide();
    targets.add(id, hitBand(section.row.get()));
    return *section.row;
}

void CategoryLayer::onShowLayout() {
    TabPage::onShowLayout();
    // The table starts with no height and gets one from updateAllLayer.
    if (!tableView) {
        createTable(*this, {0, listTop(), kCanvas.width, 0}, Pull::ToRefresh);
        tableView->lockHorizontalGesture = true;
    }
    if (rowCount() == 0) {
        loadLeagues();
    } else {
        updateAllLayer();
        reloadTable();
    }
}

void CategoryLayer::updateAllLayer() {
    const FixturesModel& fixtures = *owner->fixtures;
    // The order must be that of SectionId, since the ids index this array and the sections alike.
    const std::array<bool, kSectionCount> isWanted{
        fixtures.hasFixtures, application().isShowFull == 1 || application().isShowDaily == 1,
        owner->hotMatch->id != kNoMatch};

    const float height = listHeight(rowCount(), std::ranges::count(isWanted, true));
    tableView->setSize({kCanvas.width, height});
    // Keeps the list's upper edge at listTop as its height changes.
    tableView->setY(listTop() - height);

    float top = listTop() - height - kRuleThickness;
    for (std::size_t id = 0; id < sections.size(); ++id) {
        // Only a shown section uses up height, so those below a hidden one close the gap.
        if (isWanted[id]) {
            sections[id].show(top);
            top -= kSectionHeight;
        } else {
            sections[id].hide();
        }
    }
    if (isWanted[kFixtures])
        kFixturesRow.fill(*sections[kFixtures].row, fixtures.titleFixtures, fixtures.imgFixtures);
    if (isWanted[kHot]) kHotRow.fill(*sections[kHot].row, *owner->hotMatch, colour::kGreen);
}

void CategoryLayer::loadLeagues() {
    request(this, Query::game("getleagues").language(), kLongToast, &CategoryLayer::onReceiverData);
}

void CategoryLayer::onReceiverData(const char* json) {
    Progress::hide();
    // The page may outlive the main screen, and then there is nowhere to store the reply.
    if (!owner) return;
    const Reply reply(json);
    auto categories = reply.models<CategoryModel>("categories");
    // When ishot is 0, the present hot match is carried over, and storing it below changes
    // nothing.
    const auto hotMatch =
        reply.integer("ishot") != 0 ? MatchModel::readHot(reply) : owner->hotMatch;
    const auto fixtures = FixturesModel::read(reply);

    // Must be read before the data is replaced. If a refusal then empties the list, this still
    // tells that there is an old layout to redo.
    const bool showedData =
        rowCount() > 0 || sections[kFixtures].isShown() || sections[kHot].isShown();
    if (acceptOrToast(reply, kLongToast)) {
        owner->categories = std::move(categories);
        owner->hotMatch = hotMatch;
        owner->fixtures = fixtures;
    } else if (reply.refusal()) {
        // A refusal empties the list and hides the hot match but keeps the fixtures. Any other
        // failure returns below and leaves all the data as it was.
        owner->categories.clear();
        owner->hotMatch->id = kNoMatch;
    } else {
        return;
    }
    if (showedData || rowCount() > 0 || owner->fixtures->hasFixtures) updateAllLayer();
    reloadTable();
}

void CategoryLayer::claimDailyReward() {
    request(this, Query::game("rewarddaily").add("id", account().id).language(), kLongToast,
            &CategoryLayer::onReceiverDaily);
    // Runs as soon as the request has been made, without waiting for the reply.
    GameUtil::showAd();
}

void CategoryLayer::onReceiverDaily(const char* json) {
    Progress::hide();
    const Reply reply(json);
    if (!owner || !succeededOrToast(reply, kLongToast, kLongToast)) return;
    account().money += application().moneyDaily;
    // Has to come before updateAllLayer, which reads the flag to decide whether the section stays.
    application().isShowDaily = 0;
    showNotice(reply.message());
    earnRow::fill(*sections[kEarn].row);
    updateAllLayer();
    // With isShowFull at 0 the section has just gone, so the list may have grown and needs its
    // rows laid out again.
    if (application().isShowFull == 0) reloadTable();
}

// Past the first two tests the target is taken to be the earn section. Its row claims the daily
// reward while there is one, and after that leads to the ads.
void CategoryLayer::onMenuClick(int target) {
    if (target == kFixtures) {
        GameUtil::showAdvBannerAuto(false);
        application().switchScreenWithAni(FixturesScreen::create(owner->fixtures->titleFixtures));
    } else if (target == kHot) {
        openBettingScreen(owner->hotMatch);
    } else if (application().isShowDaily == 1) {
        claimDailyReward();
    } else {
        application().processClickAds();
    }
}

Size CategoryLayer::rowSize() {
    return kCategoryRow.size();
}

// Gives 0 once the main screen has gone, so that no row is asked for that would have to be read
// through it.
long CategoryLayer::rowCount() {
    return owner ? std::ssize(owner->categories) : 0;
}

void CategoryLayer::createTableViewCell(Node& row) {
    kCategoryRow.build(row);
}

void CategoryLayer::reUserTableCell(long index, Node& row) {
    const CategoryModel& category = *owner->categories[index];
    kCategoryRow.fill(row, category.name, category.img);
}

void CategoryLayer::tableCellTouched(long index) {
    // A refusal may have emptied the list since the row was drawn.
    if (index >= rowCount()) return;
    // The callback shares ownership of the category, so a reload during the delay can't free it.
    owner->afterTapDelay([category = owner->categories[index]] { openCategory(category); });
}
