/*
 * Checks a list that creates rows on demand and can be pulled for a refresh, alone and as a page
 * inside a GesturePageView. The tests drag on a stage and compare what ListOwner recorded with the
 * list's offset. Offset 0 shows the bottom of the content, and the top is at 600 minus the
 * content's height: -1400 for 20 rows of 100, 400 for 2 rows.
 */
#include "Base/RefreshTableView.h"

#include <gmock/gmock.h>

#include "Base/GesturePageView.h"
#include "ListOwner.h"
#include "Support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kArrow = "common/ic_refresh.png";

// Rows 100 high in a view 600 high.
class List : public testing::Test {
protected:
    void open(long rows) {
        owner->count = rows;
        list = RefreshTableView::create(owner, {720, 600}, "Pull", "Release", kArrow,
                                        "fonts/UTM Neo Sans Intel.ttf", 34, kBlack);
        list->setDelegate(owner);
        stage.scene().addChild(list);
    }
    void reloadWith(long rows) {
        owner->count = rows;
        list->reload();
    }
    float y() const { return list->contentOffset().y; }
    // The row under the top edge.
    long topRow() {
        // Just below the edge at 600, so the tap hits the topmost row even if little of it shows.
        // The result is -1 if no row is there.
        stage.tap(Point{360, 599});
        return owner->touched.empty() ? -1 : std::exchange(owner->touched, {}).back();
    }
    // Leaves the finger down. The rows follow it by 7 in 10.
    void pullDown(float units) {
        stage.press({360, 590});
        // A pull of 147 takes 147 / 7 * 10 = 210 units of finger travel, from 590 to 380.
        stage.move({360, 590 - units / 7 * 10});
    }

    test::Stage stage;
    Shared<test::ListOwner> owner = make<test::ListOwner>();
    Shared<RefreshTableView> list;
};

TEST_F(List, HugeListAsksOnlyForTheRowsThatComeIntoViewAndReusesThem) {
    open(10'000);
    EXPECT_THAT(stage.texts(), ElementsAre("0", "1", "2", "3", "4", "5"));

    owner->filled.clear();
    // Moves the rows up by 280, so the view reaches 880 from the top: rows 6, 7 and 8 come in,
    // each asked for once.
    stage.drag({360, 10}, {360, 290});
    EXPECT_THAT(owner->filled, ElementsAre(6, 7, 8));

    list->setContentOffset({0, 0});
    EXPECT_EQ(stage.centreOf(stage.label("9999")), (Point{360, 50}));
    EXPECT_EQ(owner->rowsMade, 7);
}

TEST_F(List, RowsOfDifferentHeightsAreStackedAndFound) {
    struct Uneven : test::ListOwner {
        Size rowSizeAt(long index) override { return {720, index % 2 ? 200.0f : 100.0f}; }
    };
    owner = make<Uneven>();
    open(20);
    // From the top, row 0 covers 600 to 500, row 1 500 to 300, row 2 300 to 200 and row 3 200 to
    // 0.
    for (const float height : {550, 310, 290, 10}) stage.tap(Point{360, height});
    EXPECT_THAT(owner->touched, ElementsAre(0, 1, 2, 3));
}

TEST_F(List, OnlyATouchThatStaysOnTheListWithoutScrollingTapsARow) {
    open(3);
    // Slips by a few units and still taps row 1. The other touches miss: one is below the last
    // row, one scrolls by 30, one ends above the list at 603 and one is forgotten by reload().
    stage.drag({360, 450}, {363, 445});
    stage.tap(Point{360, 100});
    stage.drag({360, 450}, {360, 420});
    stage.advance(0.2);
    stage.drag({360, 595}, {360, 603});
    stage.press({360, 450});
    list->reload();
    stage.release({360, 450});
    EXPECT_THAT(owner->touched, ElementsAre(1));
}

TEST_F(List, ReloadKeepsTheDistanceFromTheTopWithinTheNewEnds) {
    open(0);
    reloadWith(20);
    EXPECT_EQ(topRow(), 0);
    // The top edge is now 1000 below the start, at row 10. With 8 rows only 200 can be scrolled,
    // so the offset stops at 0; 2 rows are shorter than the view and hang from its top at 600 -
    // 200 = 400.
    list->setContentOffset({0, -400});
    reloadWith(40);
    EXPECT_EQ(topRow(), 10);
    reloadWith(8);
    EXPECT_EQ(y(), 0);
    reloadWith(2);
    EXPECT_EQ(y(), 400);
    EXPECT_THAT(stage.texts(), ElementsAre("0", "1"));
    EXPECT_THAT(owner->restedAt, IsEmpty());
}

TEST_F(List, OwnerCanKeepTheRowsInViewAcrossPagesOfAnyLength) {
    open(0);
    const auto append = [&](long rows) {
        // Rows added at the end push the others up, so the offset must drop by their height for
        // the view to stay put: 400 - 2000 = -1600 in the second call.
        const Point offset = list->contentOffset() - Point{0, 100.0f * rows};
        reloadWith(owner->count + rows);
        list->setContentOffset(offset);
    };
    append(2);
    EXPECT_EQ(y(), 400);
    append(20);
    EXPECT_EQ(topRow(), 0);

    // An empty page that arrives in the middle of the bounce.
    list->setContentOffset({0, 0});
    stage.drag({360, 100}, {360, 300});
    stage.advance(0.05);
    // Puts back an offset that lies past the end; the bounce must still finish at 0.
    append(0);
    stage.advance(0.2);
    EXPECT_EQ(y(), 0);
}

TEST_F(List, ViewThatGrowsFromNothingShowsItsFirstRows) {
    open(7);
    list->setSize({720, 0});
    list->setSize({720, 200});
    EXPECT_THAT(stage.texts(), ElementsAre("0", "1"));
}

TEST_F(List, EndOfScrollComesOnlyAfterABounceAndAtOffsetZeroOnlyAtTheBottomOfALongList) {
    open(10);
    // Goes from -400 to -100, which is inside the content, so nothing bounces and nothing is
    // reported.
    stage.drag({360, 100}, {360, 400});
    stage.advance(1);
    EXPECT_THAT(owner->restedAt, IsEmpty());

    for (const long rows : {10, 3, 0}) {
        reloadWith(rows);
        stage.drag({360, 100}, {360, 400});
        stage.advance(1);
    }
    EXPECT_THAT(owner->restedAt, ElementsAre(0, 300, 600));
}

TEST_F(List, PullOfMoreThan140AsksForARefresh) {
    const struct {
        long rows;
        float pull;
        const char* text;
        bool refreshes;
    } cases[] = {{20, 105, "Pull", false},
                 {20, 147, "Release", true},
                 {20, 140, "Pull", false},
                 {2, 147, "Release", true},
                 {0, 147, "Release", true}};
    open(1);
    // The pull of exactly 140 follows one that asked for a refresh, so it also shows that the
    // earlier request does not linger.
    for (const auto& [rows, pull, text, refreshes] : cases) {
        SCOPED_TRACE(testing::Message() << rows << " rows pulled by " << pull);
        reloadWith(rows);
        owner->restedAt.clear();
        pullDown(pull);
        ASSERT_TRUE(stage.shows(text));
        // The text is 70 above the pulled-down top edge: at 147 that edge is at 453 and the text
        // at 523. The arrow turns by 1.5 degrees per unit.
        EXPECT_NEAR(stage.centreOf(stage.label(text)).y, 600 - pull + 70, 0.01);
        EXPECT_NEAR(stage.pictures(kArrow).at(0)->rotation(), pull * 1.5, 0.01);
        stage.release({360, 300});
        stage.advance(0.15);
        EXPECT_EQ(list->refreshRequested, refreshes);
        EXPECT_THAT(owner->restedAt, ElementsAre(600 - 100 * rows));
    }
}

TEST_F(List, NeverAsksForRowsThatItsSourceHasLostNorASourceThatIsGone) {
    open(20);
    // Shrinks the source without a reload. The drag of 580 would bring rows up to 11 into view,
    // but those from 7 on no longer exist.
    owner->count = 7;
    owner->filled.clear();
    stage.drag({360, 10}, {360, 590});
    EXPECT_THAT(owner->filled, ElementsAre(6));

    // The list does not own its source, so this destroys it.
    owner = nullptr;
    stage.drag({360, 590}, {360, -400});
    stage.advance(1);
    list->reload();
    EXPECT_THAT(stage.texts(), IsEmpty());
}

class ListInPages : public List {
protected:
    ListInPages() {
        open(20);
        list->lockHorizontalGesture = true;
        pages->addPage(list);
        pages->addPage(Node::create());
        pages->lockVerticalGesture = true;
        pages->setTurnThreshold(72);
        pages->setTurnCallback([this] { ++turns; });
    }

    GesturePageView* pages = stage.scene().add(GesturePageView::create({720, 600}), {});
    int turns = 0;
};

TEST_F(ListInPages, DragGoesToTheViewAlongWhichItRuns) {
    // A drag at exactly 45 degrees moves both views; otherwise the longer axis decides. A touch
    // too short to scroll still runs the turn callback, though the page stays 0.
    const struct {
        Point drag;
        bool scrolls;
        int page;
        int turns;
        bool taps;
    } cases[] = {{{0, 19}, false, 0, 1, true},
                 {{-80, 30}, false, 1, 1, false},
                 {{-80, 100}, true, 0, 0, false},
                 {{-80, 80}, true, 1, 1, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.drag.x << ", " << expected.drag.y);
        list->setContentOffset({0, -1400});
        pages->scrollToPage(0);
        stage.advance(0.2);
        turns = 0;
        owner->touched.clear();

        stage.drag({360, 210}, Point{360, 210} + expected.drag);
        stage.advance(0.2);
        EXPECT_EQ(y() != -1400, expected.scrolls);
        EXPECT_EQ(pages->currentPage(), expected.page);
        EXPECT_EQ(turns, expected.turns);
        EXPECT_EQ(!owner->touched.empty(), expected.taps);
    }
}

TEST_F(ListInPages, VerticalDragDoesNotHoldUpATurn) {
    pages->scrollToPage(1);
    stage.advance(0.05);
    stage.drag({100, 100}, {100, 400});
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(pages->page(1)->toCanvas().tx, 0);
}

TEST_F(ListInPages, PreviousPageChangesOnlyWithThePage) {
    pages->scrollToPage(0);
    EXPECT_EQ(pages->getPrePageIndex(), -1);
    // The repeated 1 and the indices 5 and -1, which no page has, must leave the previous page as
    // it is.
    for (const int index : {1, 1, 5, -1}) {
        pages->scrollToPage(index);
        EXPECT_EQ(pages->getPrePageIndex(), 0);
    }
    stage.advance(0.2);
    stage.drag({100, 300}, {400, 300});
    EXPECT_EQ(pages->getPrePageIndex(), 1);
}

TEST(Gravity, PlacesContentThatIsSmallerThanTheView) {
    using Direction = GestureScrollView::Direction;
    test::Stage stage;
    const struct {
        Direction direction;
        int gravity;
        Point offset;
    } cases[] = {{Direction::Vertical, GestureScrollView::kGravityBottom, {0, 0}},
                 {Direction::Vertical, GestureScrollView::kGravityCentre, {0, 300}},
                 {Direction::Horizontal, GestureScrollView::kGravityCentre, {150, 0}}};
    // The spare room is 400 - 100 = 300. kGravityCentre gives half of it as offset in a horizontal
    // view but all of it in a vertical one, where the content ends up at the top.
    for (const auto& [direction, gravity, offset] : cases) {
        auto* view = stage.scene().add(GestureScrollView::create({400, 400}), {});
        view->setDirection(direction);
        view->setContentSize({100, 100});
        view->setGravity(gravity);
        stage.advance(0.15);
        EXPECT_EQ(view->contentOffset(), offset);
    }
}

}  // namespace
