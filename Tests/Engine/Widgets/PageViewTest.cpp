/*
 * Checks that a page view of three pages turns, settles and reports correctly under swipes,
 * scripted scrolling and interruptions. The fixture notes the current page at each turn callback,
 * and the tests compare that list and the pages' places on the canvas after letting time pass.
 */
#include "Widgets/PageView.h"

#include <gmock/gmock.h>

#include "Support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Paging : public testing::Test {
protected:
    Paging() {
        for (int i = 0; i < 3; ++i) view->addPage(Node::create());
        view->setTurnThreshold(72);
        view->setTurnCallback([this] { turns.push_back(view->currentPage()); });
    }

    float xOfPage(int index) const { return view->page(index)->toCanvas().tx; }
    void swipe(float dx) {
        // The time after the drag lets the page settle, since a turn is reported only at the end
        // of the settling.
        stage.drag({360, 400}, {360 + dx, 400});
        stage.advance(0.2);
    }

    test::Stage stage;
    PageView* view = stage.scene().add(PageView::create({720, 900}), {});
    std::vector<int> turns;
};

TEST_F(Paging, SwipeTurnsFromTheThresholdOnAndNeverPastTheEnds) {
    swipe(300);
    EXPECT_THAT(turns, IsEmpty());
    // From page 0, -71 falls short of the threshold of 72 and settles back, which reports 0; -72
    // turns to 1 and -350 to 2; -200 pulls past the last page and reports nothing; 100 returns to
    // 1.
    for (const float dx : {-71, -72, -350, -200, 100}) swipe(dx);
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 1));
    EXPECT_EQ(xOfPage(1), 0);
}

TEST_F(Paging, SwitchingTouchOffEndsInATurnWithThePageInPlace) {
    view->scrollToPage(2);
    // Only part of the settling has passed, so touch is switched off in mid-turn.
    stage.advance(0.1);
    view->setTouchEnabled(false);
    swipe(300);
    EXPECT_THAT(turns, ElementsAre(2));

    view->setTouchEnabled(true);
    stage.press({100, 400});
    stage.move({400, 400});
    EXPECT_EQ(xOfPage(2), 300);
    view->setTouchEnabled(false);
    stage.release({400, 400});
    stage.advance(0.2);
    EXPECT_THAT(turns, ElementsAre(2, 2));
    EXPECT_EQ(xOfPage(2), 0);
}

TEST_F(Paging, TurnIsNotLostWhenADragPastTheEndInterruptsIt) {
    view->scrollToPage(2);
    stage.advance(0.1);
    swipe(-100);
    EXPECT_THAT(turns, ElementsAre(2));
    EXPECT_EQ(xOfPage(2), 0);
}

TEST_F(Paging, OnlyThePageUnderTheFingerSeesATouch) {
    std::vector<int> touched;
    for (int i = 0; i < 3; ++i) {
        view->page(i)->listen(
            {.began = [&, i](const Touch&) { return touched.push_back(i), true; }});
    }
    view->scrollToPage(1);
    stage.advance(0.2);
    stage.tap(Point{360, 400});
    // The view is 900 high, so this tap lies beyond it and must reach no page.
    stage.tap(Point{360, 1000});
    EXPECT_THAT(touched, ElementsAre(1));
}

TEST_F(Paging, RemovingThePagesEndsTheSettlingAndTheTouch) {
    view->scrollToPage(1);
    stage.press({360, 400});
    view->removeAllPages();
    stage.move({100, 400});
    stage.release({100, 400});
    stage.advance(0.5);
    EXPECT_THAT(turns, IsEmpty());
    EXPECT_EQ(view->page(view->currentPage()), nullptr);
}

}  // namespace
}  // namespace engine
