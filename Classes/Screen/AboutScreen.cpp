/*
 * Builds a scrolling page of rules in the language set when the layer is created. The banner
 * advertisement is switched on once the layer is ready and off again in onBackClick, before the
 * screen finishes.
 */
#include "Screen/AboutScreen.h"

#include "App/Application.h"
#include "Base/Elements.h"
#include "Base/GestureScrollView.h"
#include "Res/Rules.h"
#include "Utils/GameUtil.h"

Shared<BaseLayer> AboutScreen::onCreateLayer() {
    auto view = createPage();
    createBanner(*view, Res::getString(Text::Help));
    createAdv(*view);
    createScrollView(*view);
    return view;
}

void AboutScreen::createScrollView(Node& view) {
    const Size size{kCanvas.width, application().contentTop() - 60};
    GestureScrollView* scrollView = view.add(GestureScrollView::create(size), {0, 20});
    const char* rules = application().language == kEnglish ? kEnglishRules : kVietnameseRules;
    const Label* label =
        addLabel(*scrollView, rules, {.colour = kBlack, .boxWidth = 660}, {30, 0}, kBottomLeft);
    // The height is known only after the text has been wrapped to 660, which leaves 30 on either
    // side of the 720 canvas.
    scrollView->setContentSize({size.width, label->scaledSize().height});
}

void AboutScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    GameUtil::showAdvBannerAuto(true);
}

void AboutScreen::onBackClick() {
    GameUtil::showAdvBannerAuto(false);
    finish();
}
