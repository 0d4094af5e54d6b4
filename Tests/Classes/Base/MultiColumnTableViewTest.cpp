/*
 * Checks how a multi-column list divides its cells into columns, sizes its content and finds the
 * cell under a tap. open() builds the list over a ListOwner, whose rows show their index, and
 * centreOfCell() looks a cell up by that text.
 */
#include "Base/MultiColumnTableView.h"

#include <gmock/gmock.h>

#include "ListOwner.h"
#include "Support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Columns : public testing::Test {
protected:
    void open(long cells, Size cell) {
        owner->count = cells;
        owner->cell = cell;
        list = stage.scene().add(MultiColumnTableView::create(owner, {720, 600}), {});
        list->setDelegate(owner);
    }
    // Also checks that a tap there reports the cell.
    Point centreOfCell(long index) {
        const Label* label = stage.label(std::to_string(index));
        if (!label) return {};
        stage.tap(stage.centreOf(label));
        EXPECT_THAT(std::exchange(owner->touched, {}), ElementsAre(index));
        return stage.centreOf(label);
    }

    test::Stage stage;
    Shared<test::ListOwner> owner = make<test::ListOwner>();
    MultiColumnTableView* list = nullptr;
};

TEST_F(Columns, CellsAreCentredInAsManyColumnsAsFit) {
    // 720 / 230 gives 3 columns of 240, with 5 free on either side of a cell. Cell 4 is in column
    // 1 and row 1: x = 240 + 5 + 115 = 360.
    open(7, {230, 100});
    EXPECT_EQ(list->contentSize(), (Size{720, 300}));
    EXPECT_EQ(centreOfCell(4), (Point{245 + 115, 450}));
    EXPECT_EQ(centreOfCell(6), (Point{120, 350}));

    stage.tap(Point{360, 350});
    stage.drag({360, 500}, {360, 200});
    stage.advance(1);
    EXPECT_THAT(owner->touched, IsEmpty());
    EXPECT_THAT(owner->restedAt, IsEmpty());
}

TEST_F(Columns, CellsWiderThanTheViewOrWithoutSizeGetOneColumn) {
    open(3, {800, 100});
    EXPECT_EQ(centreOfCell(2), (Point{400, 350}));
    // A cell without width must not end in a division by zero.
    owner->cell = {};
    list->reload();
    EXPECT_EQ(list->contentSize(), (Size{720, 0}));
}

TEST_F(Columns, HorizontalViewStacksItsCellsAndScrollsSideways) {
    open(3000, {240, 200});
    list->setDirection(MultiColumnTableView::Direction::Horizontal);
    list->__updateContentSize();
    EXPECT_EQ(list->contentSize(), (Size{240'000, 600}));
    EXPECT_EQ(centreOfCell(5), (Point{360, 100}));

    // Moves the content left by 480, two columns: cell 12 in column 4 goes from x = 1080 to 600.
    stage.drag({600, 300}, {120, 300});
    EXPECT_EQ(centreOfCell(12), (Point{600, 500}));
    EXPECT_LE(owner->rowsMade, 15);
}

TEST_F(Columns, OnlyAViewThatScrollsBothWaysKeepsItsColumnCount) {
    open(100, {240, 100});
    // Has no effect in a vertical view: 720 / 240 = 3 columns, so 100 cells need 34 rows.
    list->setColCount(5);
    list->__updateContentSize();
    EXPECT_EQ(list->contentSize(), (Size{720, 3400}));

    list->setDirection(MultiColumnTableView::Direction::Both);
    list->setColCount(5);
    EXPECT_EQ(list->contentSize(), (Size{1200, 2000}));
    EXPECT_EQ(centreOfCell(6), (Point{360, 450}));
    // A count of 0 is taken as 1 column, hence 100 rows.
    list->setColCount(0);
    EXPECT_EQ(list->contentSize(), (Size{720, 10'000}));
}

}  // namespace
