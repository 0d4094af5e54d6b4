#pragma once

#include "Base/Gesture.h"
#include "Utils/Prelude.h"
#include "Widgets/PageView.h"

// A page view that can leave vertical drags to the lists in its pages, and remembers the page that
// it came from.
class GesturePageView : public engine::PageView {
public:
    static Shared<GesturePageView> create(Size size) { return make<GesturePageView>(size); }
    using PageView::PageView;

    void scrollToPage(int index) override;

    // The page before the last change of page, or what was set since; -1 at first.
    int getPrePageIndex() const { return prePageIndex; }
    void setPrePage(int index) { prePageIndex = index; }

    // The pages then ignore a drag that is more vertical than horizontal.
    bool lockVerticalGesture = false;

protected:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    int prePageIndex = -1;
    Gesture gesture;
};
