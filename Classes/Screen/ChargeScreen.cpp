/*
 * Lays out five payment tabs over three payment layers, shows one layer at a time and hands a
 * chosen purchase to IAVN. The tabs are built first, since their height decides where the layers
 * begin, and showLayer runs last because it touches nodes from all the layers. Taps arrive as
 * numbers, from which onMenuClick takes the index of a tab or package. When the sale changes, the
 * two package layers are refilled in place and the rest of the view is kept.
 */
#include "Screen/ChargeScreen.h"

#include "App/Application.h"
#include "Base/Elements.h"
#include "Base/Toast.h"
#include "Core/Format.h"
#include "Payment/IAVN.h"
#include "Screen/DialogTigia.h"
#include "Utils/GameUtil.h"

namespace {

// belowTop is measured downwards from the lower edge of the section header.
struct TabLook {
    Img picture;
    float x;
    float belowTop;
};

struct Package {
    Img ball;
    Img button;
    const char* price;
    int coins;
};

// Indexed by the Tab enum, so the order must stay the same in both. The first three stand in the
// upper row, the last two in the lower one.
constexpr std::array<TabLook, 5> kTabs{{
    {Img::CardVtt, 140, 90},
    {Img::CardVnp, 360, 90},
    {Img::CardVms, 580, 90},
    {Img::CardSms, 250, 237},
    {Img::CardStore, 470, 237},
}};
// Indexed by telcoIndex, so these follow the order of the first three tabs.
constexpr std::array kProviders{"VTT", "VNP", "VMS"};

constexpr std::array<Package, TopUpSender::kSmsPackageCount> kSmsPackages{{
    {Img::Ball10k, Img::Button2, "SMS 10K", 100'000},
    {Img::Ball15k, Img::Button3, "SMS 15K", 150'000},
}};
// The row number is also the index that onClickInapp passes on, so row i has to describe
// kStoreProducts[i].
constexpr std::array<Package, kStoreProducts.size()> kStorePackages{{
    {Img::Ball5k, Img::Button1, kStoreProducts[0].price, kStoreProducts[0].coins},
    {Img::Ball10k, Img::Button2, kStoreProducts[1].price, kStoreProducts[1].coins},
    {Img::Ball15k, Img::Button3, kStoreProducts[2].price, kStoreProducts[2].coins},
}};

constexpr const char* kSerialPlaceholder = "Seri";
constexpr const char* kCodePlaceholder = "Mã thẻ";
constexpr Colour kCoinColour{197, 65, 0};
constexpr std::uint8_t kStruckOpacity = 150;
constexpr ButtonStyle kButtonStyle{.size = {200, 65}, .fontSize = 28};
constexpr FieldStyle kFieldStyle{{400, 70}, Img::TextBox, kBlack};

enum class CoinIcon { Stretched, Corrected };

bool offersEveryMethod() {
    return application().isShowFull == 1;
}

// Adds the amount, the ball and the button of a package, and gives the button. The amount is what a
// purchase credits now. A sale that adds coins strikes out the face value above it; below no sale,
// the amount stands alone.
BaseButtonScale* addPackage(Node& layer, const Package& package, float x, CoinIcon coinIcon) {
    const bool isOnSale = application().saleBonus() > 0;
    const std::int64_t credited = application().withSale(package.coins);
    const float top = layer.size().height;
    // A sale moves the ball, and the button that hangs 100 below it, down by 40. That is the
    // height of the second amount line, which is placed 40 below the first.
    const Point ball{x, top - (isOnSale ? 185 : 145)};
    addSprite(layer, package.ball, ball);
    BaseButtonScale* button =
        addButton(layer, package.button, package.price, kButtonStyle, ball - Point{0, 100});

    Sprite* icon = addBackdrop(layer, Img::ChargeIcon, {x, top - 70});
    icon->setScale(0.5f);
    if (coinIcon == CoinIcon::Corrected) Util::reScaleSprite(icon);
    Label* amount = addLabel(layer, Util::convertMoney(isOnSale ? package.coins : credited),
                             {font::kBold, 28, kCoinColour}, {x, top - 66});
    // The widths are read after the scaling and once the text is set, as both decide them. With an
    // icon 40 wide and an amount 100 wide, width is 155: for x = 235 the icon goes to 177.5 and
    // the amount to 255.
    const float iconWidth = icon->scaledSize().width;
    const float width = iconWidth + 15 + amount->scaledSize().width;
    icon->setX(x - width / 2 + iconWidth / 2);
    amount->setX(icon->position().x + width / 2);
    if (!isOnSale) return button;

    amount->setOpacity(kStruckOpacity);
    addLabel(layer, Util::convertMoney(credited), {font::kBold, 32, kCoinColour},
             amount->position() - Point{0, 40});
    addSprite(layer, Img::StrikeLine, {amount->position().x, icon->position().y});
    const Point badge = ball + Point{-20, 15};
    addSprite(layer, Img::SaleBadge, badge, kCentre, 1.4f);
    addLabel(layer, engine::format("+%d%%", application().saleBonus()), {font::kBold, 24},
             badge + Point{0, 4});
    return button;
}

}  // namespace

ChargeScreen::ChargeScreen() {
    // A return to the app may bring a new sale while the screen is open.
    application().followSale(this, [this] { showSale(); });
}

Shared<BaseLayer> ChargeScreen::onCreateLayer() {
    targets.slip = TapTracker::Slip::CancelsBeyondLimit;
    auto view = createPage();
    createRateButton(*createBanner(*view, Res::getString(Text::Charge)));
    createAdv(*view);
    const float top = createTitleLayer(*view);
    createCardLayer(*view, top);
    createSmsLayer(*view, top);
    createInapp(*view, top);
    showLayer(offersEveryMethod() ? kSmsTab : kStoreTab);
    return view;
}

void ChargeScreen::createRateButton(Node& bar) {
    addLabel(bar, Text::ExchangeRate, {font::kTitle, 30}, {695, 62}, kMiddleRight)
        ->setVisible(application().isShowFull != 0);
    // Without this target the corner does not lead to the dialog that onMenuClick opens for
    // kCorner.
    if (offersEveryMethod()) addCornerTarget();
}

float ChargeScreen::createTitleLayer(Node& view) {
    const bool isStoreOnly = application().isShowFull == 0;
    // The taller value makes room for the second row of tabs: 324 - 177 is 147, the same as the
    // distance between the rows, 237 - 90.
    const float titleHeight = isStoreOnly ? 177 : 324;
    const float top = application().contentTop() - kSectionHeaderHeight;
    addSectionHeader(view, Text::ChoosePayment, top);

    // The marker has no place of its own yet; showLayer moves it to the chosen tab.
    tabMarker = addSprite(view, Img::PaymentMarker, {});
    // All the tabs are created, even those that stay hidden, so methodTabs has an entry for
    // whichever tab showLayer is given.
    for (int i = 0; i < kTabCount; ++i) {
        Sprite* tab = addSprite(view, kTabs[i].picture, {kTabs[i].x, top - kTabs[i].belowTop});
        tab->setVisible(offersEveryMethod());
        targets.add(kFirstTab + i, hitNode(tab));
        methodTabs[i] = tab;
    }
    if (isStoreOnly) {
        methodTabs[kStoreTab]->setVisible(true);
        // A lone store tab is centred in the shorter title area, 88.5 below its top. This must
        // happen before showLayer copies the tab's position to the marker.
        methodTabs[kStoreTab]->setPosition({kCanvas.width / 2, top - titleHeight / 2});
    }
    addRule(view, {0, top - titleHeight});
    return top - titleHeight;
}

// The card controls sit directly on the view and not in a node of their own, which is why
// showLayer switches the three of them one by one.
void ChargeScreen::createCardLayer(Node& view, float top) {
    serialField = addField(view, kSerialPlaceholder, kFieldStyle, {160, top - 120});
    codeField = addField(view, kCodePlaceholder, kFieldStyle, {160, top - 210});
    okButton = addButton(view, Img::Button1, Res::getString(Text::Ok), kButtonStyle,
                         {kCanvas.width / 2, top - 280});
    addTarget(kOk, okButton, Layer::Card);
    manageFields(view, {serialField.get(), codeField.get()});
}

void ChargeScreen::createSmsLayer(Node& view, float top) {
    smsLayer = addBox(view, kTransparent, {0, 0, kCanvas.width, top});
    // The buttons do not exist yet. That works because addTarget keeps a reference to the array
    // slot, which fillSmsLayer fills afterwards. kOk is kFirstSms + 2, so a third package would
    // collide with it unless the enum is changed too.
    for (int i = 0; i < std::ssize(smsButtons); ++i)
        addTarget(kFirstSms + i, smsButtons[i], Layer::Sms);
    fillSmsLayer();
}

void ChargeScreen::createInapp(Node& view, float top) {
    storeLayer = addBox(view, kTransparent, {0, 0, kCanvas.width, top});
    // These targets are the last in the enum, so further products need no renumbering.
    for (int i = 0; i < std::ssize(storeButtons); ++i) {
        addTarget(kFirstStore + i, storeButtons[i], Layer::Store);
    }
    fillStoreLayer();
}

void ChargeScreen::fillSmsLayer() {
    // The old amounts, badges and buttons go together. The layer node itself stays, and with it
    // its visibility, so a refill does not change which layer is shown.
    smsLayer->removeAllChildren();
    for (int i = 0; i < std::ssize(kSmsPackages); ++i) {
        smsButtons[i] =
            addPackage(*smsLayer, kSmsPackages[i], 235.0f + 250 * i, CoinIcon::Stretched);
    }
}

void ChargeScreen::fillStoreLayer() {
    storeLayer->removeAllChildren();
    for (int i = 0; i < std::ssize(kStorePackages); ++i) {
        // The centres fall at 140, 360 and 580, the same columns as the upper tabs.
        storeButtons[i] =
            addPackage(*storeLayer, kStorePackages[i], 140.0f + 220 * i, CoinIcon::Corrected);
    }
}

// The tab, the typed card and an open dialog stay as they are. A finger on a package lifts off
// nothing: it pressed an amount that is no longer shown.
void ChargeScreen::showSale() {
    // The sale is followed from the constructor on, so a change can arrive before there are any
    // layers to fill.
    if (!smsLayer || !storeLayer) return;
    targets.cancel();
    fillSmsLayer();
    fillStoreLayer();
}

// The button of a package is looked up at each touch, as a new sale builds it anew.
void ChargeScreen::addTarget(int target, const Weak<BaseButtonScale>& button, Layer layer) {
    // The button is captured by reference, so the argument must be a member of this screen; a
    // temporary would leave the reference dangling. The SMS and store layers cover the same area,
    // and the test of shownLayer keeps a tap from reaching a button of the layer that is not
    // shown.
    targets.add(target, [this, layer, &button](Point point) {
        return shownLayer == layer && hitButton(button.get())(point);
    });
}

// A tab below kSmsTab means the card layer, and its number is kept as the telco: tab 1 shows the
// card fields and later sends "VNP". The SMS and store tabs leave telcoIndex as it was.
void ChargeScreen::showLayer(int tab) {
    shownLayer = tab == kStoreTab ? Layer::Store : tab == kSmsTab ? Layer::Sms : Layer::Card;
    const bool isCard = shownLayer == Layer::Card;
    serialField->setVisible(isCard);
    codeField->setVisible(isCard);
    okButton->setVisible(isCard);
    smsLayer->setVisible(shownLayer == Layer::Sms);
    storeLayer->setVisible(shownLayer == Layer::Store);
    tabMarker->setPosition(methodTabs[tab]->position());
    if (isCard) {
        telcoIndex = tab;
        textFieldManager->enableTouch();
    } else {
        textFieldManager->disableTouch();
    }
}

void ChargeScreen::onLayerCreated() {
    FormScreen::onLayerCreated();
    GameUtil::showAdvBannerAuto(true);
}

void ChargeScreen::enableControl() {
    FormScreen::enableControl();
    // This has to follow the base call, so that the hidden card fields stay switched off on the
    // other layers even if the base class has just enabled them.
    if (textFieldManager && shownLayer != Layer::Card) textFieldManager->disableTouch();
}

void ChargeScreen::onShowKeyboard(bool shown, float height) {
    FormScreen::onShowKeyboard(shown, height);
    GameUtil::showAdvBannerAuto(!shown);
}

void ChargeScreen::onMenuClick(int target) {
    // The ranges are tested from the highest down, and the order matters. Counted from kFirstTab,
    // the tabs are 0 to 4, the SMS packages 5 and 6, the OK button 7, and the store starts at 8.
    // If the SMS test came before the one for kOk, the button would be taken for package 2.
    if (target >= kFirstStore) {
        onClickInapp(target - kFirstStore);
    } else if (target == kOk) {
        onClickCard();
    } else if (target >= kFirstSms) {
        onClickSms(target - kFirstSms);
    } else if (target >= kFirstTab) {
        showLayer(target - kFirstTab);
    } else if (target == kCorner) {
        application().addDialog(DialogTigia::create());
    } else {
        FormScreen::onMenuClick(target);
    }
}

void ChargeScreen::onClickSms(int index) {
    IAVN::getInstance()->sendSms(index);
}

void ChargeScreen::onClickInapp(int index) {
    IAVN::getInstance()->buyFromStore(index);
}

void ChargeScreen::onClickCard() {
    const std::string serial = serialField->getTextFieldTTF()->getString();
    const std::string code = codeField->getTextFieldTTF()->getString();
    if (serial.empty() || code.empty()) {
        toast(Text::IncompleteForm, kLongToast);
    } else {
        // The OK button answers only while the card layer is shown, and showLayer sets telcoIndex
        // just for that layer, so the index stays within the three providers.
        IAVN::getInstance()->sendCard(serial, code, kProviders[telcoIndex]);
    }
}
