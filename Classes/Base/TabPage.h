#pragma once

#include "Base/Baselayout.h"
#include "Base/TapTracker.h"

// What the tab pages share: their size, and taps on their targets while they are the current page.
// Touches go on to the page view and to the page's own scroll view as well.
class TabPage : public Baselayout {
public:
    // Between the tab bar and the advertisement strip.
    static Size pageSize();

    TabPage();

    void onShowLayout() override;
    void onFinishShow() override;
    // These also switch the scroll views among the page's children.
    void enableControl() override { switchControls(true); }
    void disableControl() override { switchControls(false); }

    bool onTouchBegan(const Touch& touch) { return isControlEnabled && targets.press(touch); }
    void onTouchMoved(const Touch& touch) { targets.move(touch); }
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& /*touch*/) { targets.cancel(); }

protected:
    virtual void onMenuClick(int /*target*/) {}

    TapTracker targets;

private:
    void registerTouch();
    void unRegisterTouch();
    void switchControls(bool enabled);

    Weak<engine::Listener> touchListener;
    bool isControlEnabled = false;
};
