#include "Screen/DialogTigia.h"

#include <array>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Core/Format.h"
#include "Utils/Util.h"

namespace {

constexpr Size kSize{660, 636};
// In VND, from the lowest row up.
constexpr std::array kCardValues{500'000, 200'000, 100'000, 50'000, 20'000, 10'000};
constexpr int kCoinsPerVnd = 10;

constexpr std::array kColumnX{100.0f, 300.0f, 530.0f};
constexpr float kRowHeight = 90;
constexpr TextStyle kHeaderStyle{font::kBold, 28, kBlack};
constexpr TextStyle kAmountStyle{font::kRegular, 30, {193, 96, 15}};

void addRow(Node& table, const std::array<std::string, 3>& texts, const TextStyle& style, float y) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        addLabel(table, texts[i], style, {kColumnX[i], y});
}

}  // namespace

DialogTigia::DialogTigia() {
    hidesBanner = true;
    addPanel(*this, Img::Popup, kBoxInsets, Rect::at({}, kSize));
    for (const float y : {30.0f, 570.0f}) addRule(*this, {5, y}, 650, colour::kDarkRule);
    for (const float x : {200.0f, 400.0f}) addUprightRule(*this, {x, 30}, 600, colour::kDarkRule);

    const std::string sale =
        engine::format(Res::getString(Text::SaleOffFormat).c_str(), application().saleBonus());
    addRow(*this, {Res::getString(Text::CardValue), Res::getString(Text::Coin), sale}, kHeaderStyle,
           603);
    for (std::size_t i = 0; i < kCardValues.size(); ++i) {
        const int coins = kCardValues[i] * kCoinsPerVnd;
        addRow(*this,
               {Util::convertMoney(kCardValues[i]), Util::convertMoney(coins),
                Util::convertMoney(application().withSale(coins))},
               kAmountStyle, 75 + kRowHeight * i);
    }
    setCentred(kSize);
}

bool DialogTigia::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    return !Util::isTouch(this, touchStart);
}

void DialogTigia::onTouchEnded(const Touch& touch) {
    const bool isTap = distance(touchStart, touch.location) < TapTracker::kSlipLimit;
    if (isTap && !Util::isTouch(this, touch.location)) close();
}
