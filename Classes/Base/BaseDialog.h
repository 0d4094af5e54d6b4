#pragma once

#include "Base/BaseLayer.h"

// A modal dialog: show it with ApplicationManager::addDialog, which then owns it. It takes every
// touch, and the back key closes it.
class BaseDialog : public BaseLayer {
public:
    static Shared<BaseDialog> create() { return make<BaseDialog>(); }

    void enableControl() override;
    void disableControl() override;
    virtual void onShowKeyboard(bool /*shown*/, float /*height*/) {}

    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onKeyReleased(Key key);

protected:
    void onEnter() override;
    void onExit() override;

    void registerTouch();
    void unRegisterTouch();
    // Takes the dialog off the stack, which may destroy it.
    void close();

private:
    void setKeyPadEnable(bool enabled);

    Weak<engine::Listener> touchListener;
    Weak<engine::Listener> keyListener;
};
