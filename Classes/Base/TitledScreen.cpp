/*
 * Builds the parts that titled screens share: a white page, the title bar with its back and corner
 * areas, the advertisement strip and a hidden message. The pictures of the bar are its children
 * and use its coordinates, while the tap targets are tested in canvas coordinates, so each bar
 * position serves twice, once shifted.
 */
#include "Base/TitledScreen.h"

#include "App/Application.h"
#include "Base/Elements.h"

namespace {

constexpr Size kBarEnd{kTitleBarHeight, kTitleBarHeight};
constexpr Point kBackCentre = kBarEnd.centre();
// The back area's centre mirrored to the right end of the bar.
constexpr Point kCornerCentre{kCanvas.width - kBackCentre.x, kBackCentre.y};
constexpr Point kTitleCentre{kCanvas.width / 2, kBackCentre.y};
constexpr TextStyle kTitleStyle{
    .font = font::kTitle, .size = 32, .alignment = Alignment::Centre, .breaksAnywhere = true};

HitTest hitBarEnd(Point centreInBar) {
    // Raises a point of the bar by the canvas y of the bar's lower edge.
    return hitArea(Rect::around(centreInBar + Point{0, kTitleBarBottom}, kBarEnd));
}

}  // namespace

void TitledScreen::onMenuClick(int target) {
    // A screen that overrides this has to pass kBack on, or its back area does nothing.
    if (target == kBack) onBackClick();
}

void TitledScreen::onKeyReleased(Key key) {
    if (key == Key::Back) onBackClick();
}

Shared<BaseLayer> TitledScreen::createPage() {
    auto view = BaseLayer::create();
    addBox(*view, kWhite, Rect::at({}, kCanvas));
    return view;
}

Sprite* TitledScreen::createBanner(Node& view, const std::string& title, float titleCap) {
    Sprite* bar = addBackdrop(view, Img::TopBar, {0, kCanvas.height}, kTopLeft);
    addSprite(*bar, Img::BackIcon, kBackCentre);
    targets.add(kBack, hitBarEnd(kBackCentre));

    Label* label = addLabel(*bar, title, kTitleStyle, kTitleCentre);
    // The plate is added later and would otherwise cover the title.
    label->setZOrder(1);
    if (titleCap != kUncappedTitle && label->scaledSize().width > titleCap) {
        label->setBox({titleCap, label->lineHeight()});
    }
    // Measured after the cap has been applied, so the plate fits the shortened title. A title 200
    // wide gets a plate of 300.
    const Size plate{label->scaledSize().width + 100, label->scaledSize().height + 8};
    addPanel(*bar, Img::TitlePlate, {10, 10, 10, 10}, Rect::around(kTitleCentre, plate));
    return bar;
}

void TitledScreen::addCornerTarget() {
    targets.add(kCorner, hitBarEnd(kCornerCentre));
}

Sprite* TitledScreen::addCornerIcon(Node& bar, Img icon) {
    addCornerTarget();
    return addSprite(bar, icon, kCornerCentre);
}

void TitledScreen::createAdv(Node& view) {
    const float height = application().adBannerHeight;
    if (height <= 0) return;
    Sprite* strip =
        addBackdrop(view, Img::AdPlaceholder, {kCanvas.width / 2, kTitleBarBottom - height / 2});
    const Size picture = strip->size();
    const float scale = height / picture.height;
    strip->setScale(scale);
    if (picture.width * scale > kCanvas.width) {
        // The frame is in the picture's unscaled units: at a scale of 2, a canvas 800 wide would
        // need the middle 400 of the picture, which is then drawn 800 wide.
        strip->setFrame(Rect::around(picture.centre(), {kCanvas.width / scale, picture.height}));
    }
}

Label* TitledScreen::addEmptyLabel(Node& view, const std::string& text) {
    const TextStyle style{.colour = kBlack, .alignment = Alignment::Centre, .boxWidth = 680};
    Label* label = addLabel(view, text, style, {kCanvas.width / 2, application().contentTop() / 2});
    label->setVisible(false);
    return label;
}
