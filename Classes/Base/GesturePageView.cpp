#include "Base/GesturePageView.h"

void GesturePageView::scrollToPage(int index) {
    if (page(index) && index != currentPage()) prePageIndex = currentPage();
    PageView::scrollToPage(index);
}

void GesturePageView::touchBegan(const Touch& touch) {
    gesture.begin(touch.location);
}

void GesturePageView::touchMoved(const Touch& touch) {
    if (lockVerticalGesture && !gesture.accepts(touch.location, Gesture::Axis::Vertical)) return;
    PageView::touchMoved(touch);
}

void GesturePageView::touchEnded(const Touch& touch) {
    if (!gesture.isRejected()) PageView::touchEnded(touch);
}
