#pragma once

#include <functional>
#include <optional>

#include "Base/BaseLayer.h"
#include "Base/TapTracker.h"

// The controller of a screen. The screen stack owns it; the scene owns its view, which is built
// anew each time the screen is uncovered. So a screen points into its view only with Weak handles.
class BaseScreen : public Counted {
public:
    enum Direction { kNoSlide = -1, kFromRight = 1, kFromLeft = 2 };

    struct Slides {
        engine::Action showIn;
        engine::Action finishOut;
        engine::Action backIn;
        engine::Action hideOut;
    };

    // Every 0.1 s while the screen is current.
    virtual void onUpdate(float /*dt*/) {}
    virtual void enableControl();
    virtual void disableControl();
    virtual void onShowKeyboard(bool /*shown*/, float /*height*/) {}

    // Once, when the screen is first pushed.
    virtual void onCreate() { setLayer(nullptr); }
    virtual Shared<BaseLayer> onCreateLayer() { return BaseLayer::create(); }
    // The view is in place: the time to send requests.
    virtual void onLayerCreated();
    virtual void onDesTroyLayer();
    // The screen leaves the stack.
    virtual void onDestroy();
    virtual bool onChangeTab(const std::function<void(bool)>& callback);

    // Unless overridden, these lead a tap on one of `targets` to onMenuClick.
    virtual bool onTouchBegan(const Touch& touch) { return targets.press(touch); }
    virtual void onTouchMoved(const Touch& touch) { targets.move(touch); }
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& /*touch*/) { targets.cancel(); }
    virtual void onMenuClick(int /*target*/) {}

    virtual void onKeyReleased(Key /*key*/) {}
    virtual void onKeyPressed(Key /*key*/) {}

    // While the screen has a view, another one is ignored.
    void setLayer(BaseLayer* view);
    BaseLayer* getLayer() const { return layer.get(); }

    void setKeyPadEnable(bool enabled);
    void registerTouch();
    void unRegisterTouch();

    // Closes the current screen.
    void finish();
    // For a tap on a list row: runs the action in a moment, if this screen is still current then.
    void afterTapDelay(std::function<void()> action);

    void createAni();
    // Empty until createAni has run.
    const std::optional<Slides>& getSlides() const { return actions; }
    void onStartAniShow(int direction);

protected:
    // Filled while the view is built, and emptied when it goes.
    TapTracker targets;

private:
    int showDirection = kNoSlide;
    std::optional<Slides> actions;
    Weak<engine::Listener> touchListener;
    Weak<engine::Listener> keyListener;
    std::function<void(bool)> tabCallback;
    Weak<BaseLayer> layer;
};
