/*
 * Lays out the row for earning coins and writes the current offer into it. The build step calls
 * fill itself, because the amount and its coin are placed by the width of the finished text.
 */
#include "Screen/Row/EarnRow.h"

#include <string>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Screen/Row/LinkRow.h"

namespace earnRow {
namespace {

enum RowTag { kName, kAmount };

constexpr float kMiddle = kTournamentRowHeight / 2;
constexpr float kBadgeRight = 700;
constexpr TextStyle kStyle{font::kBold, 30, colour::kInk};

}  // namespace

void build(Node& row) {
    addSprite(row, Img::EarnIcon, {60, kMiddle});
    const float badgeWidth =
        addBackdrop(row, Img::EarnBadge, {kBadgeRight, kMiddle}, kMiddleRight)->size().width;
    TextStyle nameStyle = kStyle;
    // The name starts at 130, so its box ends at 690 less the badge's width, 10 short of the
    // badge.
    nameStyle.boxWidth = 560 - badgeWidth;
    addLabel(row, "", nameStyle, {130, kMiddle}, kMiddleLeft)->setTag(kName);
    Label* amount = addLabel(row, "", kStyle, {0, kMiddle + 4});
    amount->setTag(kAmount);
    Sprite* coin = addSprite(row, Img::ChargeIcon, {0, kMiddle}, kCentre, 0.5f);
    addRule(row, {0, 0});
    fill(row);

    const float amountWidth = amount->scaledSize().width;
    const float width = amountWidth + coin->scaledSize().width + 20;
    // Centres amount, coin and 20 of spacing on the badge. With a badge 200 wide, an amount of 60
    // and a coin of 40, the group is 120 wide and the centres fall at 570 and 630.
    amount->setX(kBadgeRight - badgeWidth / 2 - width / 2 + amountWidth / 2);
    coin->setX(amount->position().x + width / 2);
}

void fill(Node& row) {
    const bool isDaily = application().isShowDaily == 1;
    const int coins = isDaily ? application().moneyDaily : application().moneyAds;
    setLabel(row, kName, Res::getString(isDaily ? Text::DailyReward : Text::WatchAd));
    setLabel(row, kAmount, "+" + std::to_string(coins));
}

}  // namespace earnRow
