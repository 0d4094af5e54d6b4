/*
 * Builds a scrolling column from the bottom up, menu rows first and the account header on top,
 * then keeps its coins and phone number current. Each row registers its MenuAction as a touch
 * target, and onMenuClick turns that number into a screen, a dialog or a call. The labels that
 * updateAccount writes to are made by addRow and addHeader, so the column must be built before the
 * first update. Logging out clears the application's flag and finishes the main screen.
 */
#include "Screen/Layer/ProfileLayer.h"

#include <array>

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Base/Elements.h"
#include "Base/RemotePicture.h"
#include "Helper/FBHelper.h"
#include "Screen/ChargeScreen.h"
#include "Screen/DialogPassword.h"
#include "Screen/DialogPhone.h"
#include "Screen/HistoryScreen.h"
#include "Screen/MainScreen.h"
#include "Screen/RankScreen.h"
#include "Screen/StatisticsScreen.h"
#include "Screen/TopScreen.h"
#include "Utils/Deployment.h"
#include "Utils/GameUtil.h"
#include "Utils/StringUtil.h"

namespace {

enum MenuAction {
    kLogout,
    kChangePassword,
    kRate,
    kShare,
    kInvite,
    kCharge,
    kStatistics,
    kRank,
    kTop,
    kHistory,
    kPhone,
    kContact,
};

struct Row {
    MenuAction action;
    Img icon;
    Text text;
};

// Listed from top to bottom as seen on the screen. The order is free of MenuAction's, since each
// row carries its own action.
constexpr std::array kRows{
    Row{kContact, Img::ContactIcon, Text::Contact},
    Row{kPhone, Img::PhoneIcon, Text::Phone},
    Row{kHistory, Img::HistoryIcon, Text::History},
    Row{kTop, Img::TopIcon, Text::RacingTop},
    Row{kRank, Img::RankIcon, Text::Rank},
    Row{kStatistics, Img::StatisticsIcon, Text::Statistics},
    Row{kCharge, Img::ChargeIcon, Text::Charge},
    Row{kInvite, Img::InviteIcon, Text::InviteFriend},
    Row{kShare, Img::ShareIcon, Text::Share},
    Row{kRate, Img::RateIcon, Text::Rate},
    Row{kChangePassword, Img::PasswordIcon, Text::ChangePassword},
    Row{kLogout, Img::LogoutIcon, Text::Logout},
};

constexpr float kRowHeight = 112;
constexpr float kMenuBottom = 9;
// The band that answers a touch starts this far below its row.
constexpr float kBandDrop = 4;
constexpr int kAvatarTag = 10;
constexpr Size kAvatarBox{204, 204};
constexpr const char* kCoinWord = "COIN";

constexpr TextStyle kValueStyle{font::kBold, 30, {209, 112, 61}};
constexpr TextStyle kCoinWordStyle{font::kBold, 30, {66, 66, 66}};
constexpr TextStyle kShareCaptionStyle{font::kBold, 26, {120, 120, 120}};
constexpr TextStyle kNameStyle{.font = font::kBold,
                               .size = 34,
                               .alignment = Alignment::Centre,
                               .breaksAnywhere = true,
                               .lineSpacing = 0.9f,
                               .boxWidth = 300};
constexpr int kNameLines = 2;

}  // namespace

Shared<ProfileLayer> ProfileLayer::create(MainScreen* owner) {
    auto page = make<ProfileLayer>(owner);
    page->onCreateLayout();
    page->disableControl();
    return page;
}

ProfileLayer::ProfileLayer(MainScreen* owner) : owner(owner) {}

void ProfileLayer::createLayer() {
    scrollView = add(GestureScrollView::create(size()), {0, 0});
    scrollView->lockHorizontalGesture = true;
    // The rows must come first, because the header stands on the height they return. The header's
    // own result is the height of the whole column.
    const float height = addHeader(addRows(kMenuBottom));
    scrollView->setContentSize({kCanvas.width, height});
    // Shows the top of the column first: with a view 1000 high and a column of 1600, the offset is
    // -600.
    scrollView->setContentOffset({0, size().height - height});
    updateAccount();
}

float ProfileLayer::addRows(float y) {
    // Goes backwards because y grows upwards, so the last entry lands at the bottom. The test
    // comes before the decrement, which lets the unsigned index end after 0.
    for (std::size_t i = kRows.size(); i-- > 0;) {
        const auto& [action, icon, text] = kRows[i];
        // Skipped before y advances, so no gap is left. The top of the rows is at 9 + 12 * 112 =
        // 1353, or 1241 for a Facebook login.
        if (action == kChangePassword && account().isFacebookLogin) continue;
        // This row's caption comes from the application and not from the string resources.
        addRow(action, icon, action == kTop ? application().racingTop : Res::getString(text), y);
        y += kRowHeight;
    }
    addRule(*scrollView, {0, y});
    return y + kRuleThickness;
}

void ProfileLayer::addRow(int action, Img icon, const std::string& text, float y) {
    Node& column = *scrollView;
    const float middle = y + kRowHeight / 2;
    addRule(column, {0, y});
    addSprite(column, icon, {55, middle});
    addLabel(column, text, {.colour = kBlack}, {126, middle}, kMiddleLeft);
    addSprite(column, Img::Arrow, {690, middle});
    if (action == kPhone) {
        phoneLabel = addLabel(column, "", {font::kBold, 30, kBlack}, {640, middle}, kMiddleRight);
    }
    targets.add(action, hitRow(y));
}

HitTest ProfileLayer::hitRow(float y) const {
    // The band is kept in column coordinates and the scroll offset is read at each touch, so the
    // test stays right after scrolling. With a band from 1237 and an offset of -600, a touch at
    // 700 in the view is 700 + 600 - 1237 = 63 into the band, a hit.
    return [this, bandBottom = y - kBandDrop](Point location) {
        // A row that has scrolled behind the bars is out of reach.
        const Point inView = scrollView->toLocal(location);
        if (inView.y < kMenuBottom - kBandDrop || inView.y >= size().height) return false;
        const float inBand = inView.y - scrollView->contentOffset().y - bandBottom;
        // The upper end is excluded, so neighbouring rows never both claim a touch on their
        // border.
        return inBand >= 0 && inBand < kRowHeight;
    };
}

float ProfileLayer::addHeader(float y) {
    Node& column = *scrollView->container();
    const AccountModel& player = account();
    const Sprite* background = addBackdrop(column, Img::ProfileHeader, {0, y}, kBottomLeft);

    const Point avatarCentre{160, y + 160};
    addSprite(column, Img::AvatarFrame, avatarCentre);
    // Only a Facebook login has a picture to ask for; other accounts pass an empty id.
    showAvatar(column, {kAvatarTag, Img::DefaultAvatar, avatarCentre, kAvatarBox},
               player.isFacebookLogin ? player.fbId : "");
    Label* name = addLabel(column, player.username, kNameStyle, {160, y + 295}, kBottomCentre);
    // A name that needs more lines gets a box of exactly two line heights, which keeps it from
    // growing further up over the picture.
    if (name->lineCount() > kNameLines) {
        name->setBox({kNameStyle.boxWidth, kNameLines * name->lineHeight()});
    }

    const Sprite* coin = addSprite(column, Img::CoinsIcon, {360, y + 130});
    addLabel(column, kCoinWord, kCoinWordStyle, {430, y + 135}, kBottomLeft);
    coinsLabel = addLabel(column, "", kValueStyle, {430, y + 95}, kBottomLeft);

    // The share code lines up with the left edge of the coin icon, found from its centre and half
    // its drawn width. The pen then moves past the caption, whose width depends on the language.
    Point pen{coin->position().x - coin->scaledSize().width / 2, y + 50};
    const Label* caption = addLabel(column, Text::ShareCode, kShareCaptionStyle, pen, kMiddleLeft);
    pen.x += caption->scaledSize().width + 5;
    addLabel(column, player.shareId, kValueStyle, pen, kMiddleLeft);
    return y + background->size().height;
}

void ProfileLayer::onShowLayout() {
    TabPage::onShowLayout();
    // Coins and phone may have changed while another tab or screen was in front.
    updateAccount();
}

void ProfileLayer::updateAccount() {
    coinsLabel->setText(StringUtil::convertFloat2String(account().money));
    phoneLabel->setText(account().phone);
}

void ProfileLayer::onMenuClick(int action) {
    app::Application& game = application();
    switch (static_cast<MenuAction>(action)) {
        case kContact:
            return GameUtil::showFanpage(deployment::fanpageId(), deployment::fanpageUrl());
        case kPhone: return game.addDialog(DialogPhone::create(this));
        case kHistory: return game.switchScreenWithAni(HistoryScreen::create());
        case kTop: return game.switchScreenWithAni(TopScreen::create());
        case kRank: return game.switchScreenWithAni(RankScreen::create());
        case kStatistics: return game.switchScreenWithAni(StatisticsScreen::create());
        case kCharge:
            // Charging is refused with a notice while the application's isShowFull is 0.
            if (game.isShowFull == 0) return showNotice(Res::getString(Text::NotSupported));
            return game.switchScreenWithAni(ChargeScreen::create());
        case kInvite: return FBHelper::inviteFriends(nullptr);
        case kShare: return GameUtil::shareApp();
        case kRate: return GameUtil::rate();
        case kChangePassword: return game.addDialog(DialogPassword::create());
        case kLogout: return logOut();
    }
}

void ProfileLayer::logOut() {
    application().isLoggedIn = false;
    // The owner is held weakly, so it may already be gone.
    if (owner) owner->finish();
}
