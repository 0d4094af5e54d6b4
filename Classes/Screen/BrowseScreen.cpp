/*
 * Gives a list screen its page: the advertisement, a title bar that may carry an icon for buying,
 * and the label for an empty list. A tap on the corner leads to the charge screen, and other
 * targets go on to the base class.
 */
#include "Screen/BrowseScreen.h"

#include "App/Application.h"
#include "Screen/ChargeScreen.h"
#include "Utils/GameUtil.h"

namespace {

constexpr float kNameCap = 360;

}  // namespace

Shared<BaseLayer> BrowseScreen::createView(const std::string& title) {
    auto view = createPage();
    targets.slip = TapTracker::Slip::CancelsWhenReleasedBeyondLimit;
    createAdv(*view);
    Sprite* bar = createBanner(*view, title, kNameCap);
    if (application().isShowFull != 0) addCornerIcon(*bar, Img::BuyIcon);
    emptyLabel = addEmptyLabel(*view, Res::getString(Text::NoLeagues));
    return view;
}

void BrowseScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    GameUtil::showAdvBannerAuto(true);
}

void BrowseScreen::onMenuClick(int target) {
    if (target == kCorner) {
        application().switchScreenWithAni(ChargeScreen::create());
    } else {
        TitledScreen::onMenuClick(target);
    }
}
