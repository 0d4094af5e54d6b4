#pragma once

#include "Utils/Prelude.h"

// The view of a screen, and the base of dialogs.
class BaseLayer : public Node {
public:
    static Shared<BaseLayer> create() { return make<BaseLayer>(); }
    BaseLayer();

    // Switch the scroll views and menus among the direct children.
    virtual void enableControl() { switchControls(true); }
    virtual void disableControl() { switchControls(false); }

    // The direct children take the opacity too.
    void setOpacity(std::uint8_t value) override;
    std::uint8_t getOpacity() const { return opacity(); }

private:
    void switchControls(bool enabled);
};
