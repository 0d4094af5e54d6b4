#pragma once

#include "Base/Gesture.h"
#include "Utils/Prelude.h"
#include "Widgets/ScrollView.h"

class GestureScrollView;

class GestureScrollViewDelegate {
public:
    // The content has bounced back from beyond one of its ends and rests there, unless a finger has
    // caught it on the way.
    virtual void scrollViewEndedScroll(GestureScrollView& /*view*/) {}
    virtual void scrollViewDidScroll(GestureScrollView& /*view*/) {}

protected:
    virtual ~GestureScrollViewDelegate() = default;
};

// A scroll view that can share a touch with the page view round it, and reports its bounces.
class GestureScrollView : public engine::ScrollView {
public:
    // Where content rests that is smaller than the view: for a vertical and a horizontal view.
    static constexpr int kGravityBottom = 2;
    static constexpr int kGravityCentre = 4;

    static Shared<GestureScrollView> create(Size size) { return make<GestureScrollView>(size); }
    using ScrollView::ScrollView;

    void setDelegate(Weak<GestureScrollViewDelegate> delegate) {
        scrollDelegate = std::move(delegate);
    }
    void setGravity(int value);

    // A vertical view then ignores a drag that is more horizontal than vertical.
    bool lockHorizontalGesture = false;

protected:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    Range restingRange() const override;
    void didScroll() override;
    void didBounceBack() override;

    bool isGestureRejected() const { return gesture.isRejected(); }

private:
    Weak<GestureScrollViewDelegate> scrollDelegate;
    Gesture gesture;
    int gravity = -1;
};
