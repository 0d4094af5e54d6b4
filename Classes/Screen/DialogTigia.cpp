/*
 * Builds a table of card values, their plain coin amounts and their amounts with the sale. The
 * first two columns are written once, while the labels of the third and its heading are kept, so
 * that showSale can rewrite them. It runs once in the constructor and is then handed to followSale
 * as the callback.
 */
#include "Screen/DialogTigia.h"

#include <array>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Core/Format.h"
#include "Utils/Util.h"

namespace {

constexpr Size kSize{660, 636};
// In VND, from the lowest row up.
constexpr std::array<int, DialogTigia::kRowCount> kCardValues{500'000, 200'000, 100'000,
                                                              50'000,  20'000,  10'000};
constexpr int kCoinsPerVnd = 10;

constexpr std::array kColumnX{100.0f, 300.0f, 530.0f};
constexpr float kRowHeight = 90;
constexpr TextStyle kHeaderStyle{font::kBold, 28, kBlack};
constexpr TextStyle kAmountStyle{font::kRegular, 30, {193, 96, 15}};

// Gives the label of the sale's column.
Label* addRow(Node& table, const std::array<std::string, 2>& texts, const TextStyle& style,
              float y) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        addLabel(table, texts[i], style, {kColumnX[i], y});
    return addLabel(table, "", style, {kColumnX[2], y});
}

// A card of 10,000 gives 100,000 coins; the largest, 500,000, gives 5,000,000, which an int holds
// easily.
int coinsOf(std::size_t row) {
    return kCardValues[row] * kCoinsPerVnd;
}

}  // namespace

DialogTigia::DialogTigia() {
    hidesBanner = true;
    addPanel(*this, Img::Popup, kBoxInsets, Rect::at({}, kSize));
    for (const float y : {30.0f, 570.0f}) addRule(*this, {5, y}, 650, colour::kDarkRule);
    for (const float x : {200.0f, 400.0f}) addUprightRule(*this, {x, 30}, 600, colour::kDarkRule);

    saleHeader = addRow(*this, {Res::getString(Text::CardValue), Res::getString(Text::Coin)},
                        kHeaderStyle, 603);
    // Rows go up from y 75 in steps of 90, so the sixth stands at 525, under the rule at 570.
    for (std::size_t i = 0; i < kRowCount; ++i) {
        saleAmounts[i] =
            addRow(*this, {Util::convertMoney(kCardValues[i]), Util::convertMoney(coinsOf(i))},
                   kAmountStyle, 75 + kRowHeight * i);
    }
    showSale();
    setCentred(kSize);
    application().followSale(this, [this] { showSale(); });
}

void DialogTigia::showSale() {
    saleHeader->setText(
        engine::format(Res::getString(Text::SaleOffFormat).c_str(), application().saleBonus()));
    for (std::size_t i = 0; i < kRowCount; ++i) {
        saleAmounts[i]->setText(Util::convertMoney(application().withSale(coinsOf(i))));
    }
}

// True for a touch that begins outside the table. The start is kept, for onTouchEnded to measure
// the slip from.
bool DialogTigia::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    return !Util::isTouch(this, touchStart);
}

void DialogTigia::onTouchEnded(const Touch& touch) {
    // A finger that moved as far as the slip limit, or was lifted over the table, leaves the
    // dialog open.
    const bool isTap = distance(touchStart, touch.location) < TapTracker::kSlipLimit;
    if (isTap && !Util::isTouch(this, touch.location)) close();
}
