/*
 * Draws a tournament from one list of categories: a grid of group buttons, and below it a vertical
 * line of knock-out rounds. The list is requested when a layer comes up without it, and is drawn
 * by the reply or, if already held, by onCreateLayer. Drawing records a link for each button in
 * step with its touch target, and a tap turns the target back into the link and opens the detail
 * screen.
 */
#include "Screen/FixturesScreen.h"

#include <algorithm>
#include <array>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Loader/Request.h"
#include "Screen/FixturesDetailScreen.h"

namespace {

constexpr float kMiddle = kCanvas.width / 2;
constexpr float kHeadingHeight = 80;
constexpr long kGroupsInRow = 3;
constexpr Size kGroupPitch{225, 125};
constexpr float kRoundPitch = 110;
constexpr float kLineWidth = 5;
constexpr Colour kLineColour{215, 215, 215};
constexpr Colour kCaptionColour{77, 77, 77};
constexpr ButtonStyle kGroupStyle{.size = {200, 86}, .textColour = {118, 1, 45}};
constexpr ButtonStyle kRoundStyle{.size = {190, 72}, .textColour = kCaptionColour};
constexpr std::array kMarkers{Img::BracketMarker1, Img::BracketMarker2, Img::BracketMarker3};

std::string prefixed(Text word, const std::string& name) {
    return Res::getString(word) + " " + name;
}

}  // namespace

FixturesScreen::FixturesScreen(std::string title) : title(std::move(title)) {
    targets.slip = TapTracker::Slip::CancelsBeyondLimit;
}

Shared<BaseLayer> FixturesScreen::onCreateLayer() {
    auto view = createPage();
    createBanner(*view, title, kTitleCap);
    if (!categories.empty()) createFixtures(*view);
    return view;
}

void FixturesScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    if (!categories.empty()) return;
    request(this, Query::game("getcatefix").language(), kShortToast,
            &FixturesScreen::onReceiverData);
}

void FixturesScreen::onReceiverData(const char* json) {
    Progress::hide();
    const Reply reply(json);
    auto received = reply.models<CateFixModel>("categories");
    if (!acceptOrToast(reply, kShortToast)) return;
    categories = std::move(received);
    // There may be no layer when the reply comes. The categories are kept all the same, and
    // onCreateLayer draws them later.
    if (BaseLayer* view = getLayer()) createFixtures(*view);
}

void FixturesScreen::createFixtures(Node& view) {
    // Target numbers are taken from the size of this list, so it must be empty before the buttons
    // are linked again.
    buttons.clear();
    addLabel(view, prefixed(Text::Round, Res::getString(Text::Group)),
             {font::kRegular, 30, kCaptionColour}, {kMiddle, kTitleBarBottom - kHeadingHeight / 2});

    const float top = kTitleBarBottom - kHeadingHeight;
    const long groups =
        std::ranges::count_if(categories, [](const auto& category) { return category->isGroup(); });
    // Rounds up, so that a part-filled row counts: 8 groups give (8 + 2) / 3 = 3 rows, and the
    // bracket starts 375 lower.
    const long groupRows = (groups + kGroupsInRow - 1) / kGroupsInRow;
    createGroups(view, top);
    createBracket(view, top - kGroupPitch.height * groupRows, groups);
}

void FixturesScreen::createGroups(Node& view, float top) {
    long placed = 0;
    for (const auto& category : categories) {
        if (!category->isGroup()) continue;
        // The fifth group, with placed at 4, goes to row 1, column 1, its centre at x 360.
        const long row = placed / kGroupsInRow;
        const long column = placed % kGroupsInRow;
        const Point centre{135 + kGroupPitch.width * column, top - 43 - kGroupPitch.height * row};
        const std::string text = prefixed(Text::Group, category->name);
        linkButton(*addButton(view, Img::GroupButton, text, kGroupStyle, centre), *category);
        ++placed;
    }
}

void FixturesScreen::createBracket(Node& view, float top, long firstRound) {
    // Whatever follows the groups is taken as a round, by position. With 12 categories and 8
    // groups there are 4 rounds, and the stem is 440 long.
    const long rounds = std::ssize(categories) - firstRound;
    const float junction = top - kLineWidth / 2;
    const float stem = kRoundPitch * rounds;
    addBox(view, kLineColour, {127, top - kLineWidth, 466, kLineWidth});
    // A box is placed by its lower left corner, so the stem starts its own length below the
    // junction and reaches up to it.
    addBox(view, kLineColour, {kMiddle - kLineWidth / 2, junction - stem, kLineWidth, stem});
    addSprite(view, Img::BracketJunction, {kMiddle, junction});

    for (long round = 0; round < rounds; ++round) {
        const float y = junction - kRoundPitch * (round + 1);
        // The last round has the Win picture in place of a marker. The rounds before it go through
        // the three markers in turn.
        if (round == rounds - 1) {
            addSprite(view, Img::Win, {kMiddle, y}, kCentre, 0.9f);
        } else {
            addSprite(view, kMarkers[round % kMarkers.size()], {kMiddle, y});
        }

        const long position = firstRound + round;
        const CateFixModel& category = *categories[position];
        const std::string text =
            category.isNumberedRound() ? prefixed(Text::Round, category.name) : category.name;
        // The side depends on the position in the whole list, not among the rounds: after 8 groups
        // the first round, at position 8, goes right and the next one left.
        const Point centre{position % 2 == 0 ? 495.0f : 225.0f, y};
        linkButton(*addButton(view, Img::RoundButton, text, kRoundStyle, centre), category);
    }
}

void FixturesScreen::linkButton(const BaseButtonScale& button, const CateFixModel& category) {
    // The size is read before the push, so it is the index that the new link is about to get.
    targets.add(kFirstTarget + static_cast<int>(buttons.size()), hitButton(&button));
    buttons.push_back({button.getString(), category.id});
}

void FixturesScreen::onMenuClick(int target) {
    // Lower targets are left to the base class; taking kFirstTarget from one of them would give a
    // negative index.
    if (target < kFirstTarget) {
        TitledScreen::onMenuClick(target);
        return;
    }
    const Link& link = buttons[target - kFirstTarget];
    application().switchScreenWithAni(FixturesDetailScreen::create(link.title, link.categoryId));
}
