/*
 * Puts a pager between the title banner and the tab bar and keeps the tab marker in step with it.
 * A tap on a tab only scrolls the pager; pageViewEvent, the pager's turn callback, tells the old
 * page that it is left and the new one that it is shown, then moves the marker. The screen
 * outlasts its view, so the pages are added each time a layer is created, and currentTab brings
 * back the page that was open. Methods that may run without a view check the pager first.
 */
#include "Screen/MainScreen.h"

#include <array>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Base/TabPage.h"
#include "Screen/Layer/CategoryLayer.h"
#include "Screen/Layer/NewsLayer.h"
#include "Screen/Layer/ProfileLayer.h"
#include "Screen/NotificationScreen.h"
#include "Screen/QuitDialog.h"
#include "Utils/GameUtil.h"

namespace {

struct Tab {
    Img icon;
    Text caption;
};

// The order must match addPages, since one index picks both the tab and its page. The third entry
// comes last so that a two-tab bar can simply leave it out.
constexpr std::array kTabs{Tab{Img::TournamentTab, Text::Tournament},
                           Tab{Img::ProfileTab, Text::Profile},
                           Tab{Img::FreeCoinTab, Text::FreeCoin}};
// Tab targets are counted up from here, so a target less this number is the page index.
constexpr int kFirstTab = TitledScreen::kFirstTarget;
constexpr Rect kTabBar{0, 0, kCanvas.width, kTabBarHeight};

int tabCount() {
    return application().isShowFull == 0 ? 2 : 3;
}

float tabWidth() {
    return kCanvas.width / static_cast<float>(tabCount());
}

// With two tabs the centres lie at 0.5 / 2 = 0.25 and 1.5 / 2 = 0.75 of the canvas width.
float tabCentre(int index) {
    return (static_cast<float>(index) + 0.5f) * tabWidth();
}

// The cast cuts the fraction off: with three tabs, a tap at 0.6 of the width gives 1.8 and so
// belongs to tab 1. The tab takes its full share of the bar, not just the icon.
HitTest hitTab(int index) {
    return [index](Point point) {
        return kTabBar.encloses(point) && static_cast<int>(point.x / tabWidth()) == index;
    };
}

}  // namespace

Shared<BaseLayer> MainScreen::onCreateLayer() {
    auto view = createPage();
    targets.slip = TapTracker::Slip::CancelsWhenReleasedBeyondLimit;
    createAdv(*view);
    createViewPager(*view);
    createBannerTop(*view);
    createBannerBottom(*view);
    return view;
}

void MainScreen::createViewPager(Node& view) {
    pageView = view.add(GesturePageView::create(TabPage::pageSize()), {0, kTabBarHeight});
    pageView->setTurnThreshold(0.1f * kCanvas.width);
    pageView->setTurnCallback(engine::whileAlive(this, [this] { pageViewEvent(); }));
    pageView->lockVerticalGesture = true;
}

void MainScreen::createBannerTop(Node& view) {
    addCornerIcon(*createBanner(view, Res::getString(Text::ProductName)), Img::NotifyIcon);
}

void MainScreen::createBannerBottom(Node& view) {
    Sprite* bar = addBackdrop(view, Img::BottomBar, {0, 0}, kBottomLeft);
    tabMarker = addSprite(*bar, Img::TabMarker, {120, 90});
    for (int index = 0; index < tabCount(); ++index) {
        addSprite(*bar, kTabs[index].icon, {tabCentre(index), 80});
        addLabel(*bar, kTabs[index].caption, {font::kBold}, {tabCentre(index), 25});
        targets.add(kFirstTab + index, hitTab(index));
    }
}

void MainScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    GameUtil::showAdvBannerAuto(true);
    addPages();
    // Comes after addPages, because the page to scroll to must exist by then.
    pageView->scrollToPage(currentTab);
}

void MainScreen::onDesTroyLayer() {
    TitledScreen::onDesTroyLayer();
    // The pager is held weakly and may have gone with the view, hence the test.
    if (pageView) pageView->removeAllPages();
}

void MainScreen::addPages() {
    pageView->addPage(CategoryLayer::create(this));
    pageView->addPage(ProfileLayer::create(this));
    if (application().isShowFull == 1) pageView->addPage(NewsLayer::create(this));
}

// The cast also gives null for a page that is not a Baselayout.
Baselayout* MainScreen::page(int index) const {
    return dynamic_cast<Baselayout*>(pageView->page(index));
}

void MainScreen::pageViewEvent() {
    const int previous = pageView->getPrePageIndex();
    const int current = pageView->currentPage();
    // A turn that ends on the page it began on, such as a drag that falls back, must not hide and
    // show that page again.
    if (previous == current) return;
    if (Baselayout* left = page(previous)) left->onFinishShow();
    pageView->setPrePage(current);
    page(current)->onShowLayout();
    updateTagSelect(current);
}

void MainScreen::updateTagSelect(int index) {
    currentTab = index;
    tabMarker->setX(tabCentre(index));
}

void MainScreen::enableControl() {
    TitledScreen::enableControl();
    if (!pageView) return;
    pageView->setTouchEnabled(true);
    // Only the page in view is switched; the others are left as they are.
    if (Baselayout* shown = page(pageView->currentPage())) shown->enableControl();
}

void MainScreen::disableControl() {
    TitledScreen::disableControl();
    if (!pageView) return;
    pageView->setTouchEnabled(false);
    if (Baselayout* shown = page(pageView->currentPage())) shown->disableControl();
}

void MainScreen::onMenuClick(int target) {
    if (target >= kFirstTab) {
        pageView->scrollToPage(target - kFirstTab);
    } else if (target == kCorner) {
        application().switchScreenWithAni(NotificationScreen::create());
    } else {
        TitledScreen::onMenuClick(target);
    }
}

// Back does not return to the login screen beneath; it asks whether to leave the game.
void MainScreen::onBackClick() {
    showQuitDialog();
}
