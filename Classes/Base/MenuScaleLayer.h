#pragma once

#include "Base/ItemMenuScale.h"
#include "Utils/Prelude.h"

// A menu of ItemMenuScale children. An item fires once the touch has ended on it and its swell is
// over. The layer drops its children when it leaves the scene.
class MenuScaleLayer : public Node {
public:
    static Shared<MenuScaleLayer> create() { return make<MenuScaleLayer>(); }

    void setEnaleTouch(bool enabled) { itemsEnabled = enabled; }
    bool isEnable() const { return itemsEnabled; }
    void onEndedAnimation();

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class PressState { Free, AwaitingRelease, AwaitingAnimation };

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    Point inParent(const Touch& touch) const;
    void fire();
    void letGo();

    bool itemsEnabled = true;
    Weak<ItemMenuScale> pressedItem;
    PressState pressState = PressState::Free;
};
