#pragma once

#include "Utils/Prelude.h"

// A tab page of the main screen. It goes with that screen's view.
class Baselayout : public Node {
public:
    // Builds the fixed content, once.
    virtual void onCreateLayout() = 0;
    // The page has become the current page, or has stopped being it.
    virtual void onShowLayout() { enableControl(); }
    virtual void onFinishShow() { disableControl(); }
    virtual void enableControl() = 0;
    virtual void disableControl() = 0;
    virtual void onShowKeyboard(bool /*shown*/, float /*height*/) {}
};
