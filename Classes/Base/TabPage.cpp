/*
 * Sizes a tab page and turns touches on it into menu clicks. Showing the page registers its touch
 * listener and finishing the show removes it; in between, touches run through the tap tracker, and
 * only its release leads to onMenuClick.
 */
#include "Base/TabPage.h"

#include "App/Application.h"
#include "Base/Listening.h"
#include "Res/Style.h"
#include "Widgets/ScrollView.h"

Size TabPage::pageSize() {
    return {kCanvas.width, application().contentTop() - kTabBarHeight};
}

TabPage::TabPage() {
    setSize(pageSize());
    targets.slip = TapTracker::Slip::CancelsAtLimit;
}

void TabPage::onShowLayout() {
    Baselayout::onShowLayout();
    registerTouch();
}

void TabPage::onFinishShow() {
    Baselayout::onFinishShow();
    unRegisterTouch();
}

void TabPage::onTouchEnded(const Touch& touch) {
    if (const auto target = targets.release(touch)) onMenuClick(*target);
}

void TabPage::registerTouch() {
    if (!touchListener) touchListener = listenToTouches(*this, this, Swallow::No);
}

void TabPage::unRegisterTouch() {
    stopListening(touchListener);
}

void TabPage::switchControls(bool enabled) {
    isControlEnabled = enabled;
    // Drops a press already under way, so that lifting the finger later clicks nothing.
    if (!enabled) targets.cancel();
    for (const auto& child : children()) {
        if (auto* view = dynamic_cast<engine::ScrollView*>(child.get()))
            view->setTouchEnabled(enabled);
    }
}
