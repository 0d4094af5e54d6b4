#pragma once

#include <optional>

#include "Base/RefreshTableView.h"
#include "Utils/Prelude.h"

// A list of cells of the source's common size, `colCount` to a line. Lines run from the top down,
// or in a horizontal view from left to right with their cells stacked from the top.
class MultiColumnTableView : public RefreshTableView {
public:
    static Shared<MultiColumnTableView> create(Weak<RefreshTableViewDataSource> source, Size size,
                                               Shared<Node> container = nullptr);
    using RefreshTableView::RefreshTableView;

    // Lasts only in a view that scrolls both ways; the others fit as many as there is room for.
    void setColCount(unsigned count);
    // Lays the cells out again, from the start when the direction has changed.
    void __updateContentSize();  // NOLINT(bugprone-reserved-identifier)

protected:
    void scrollViewEndedScroll(GestureScrollView& /*view*/) override {}
    long indexFromOffset(Point offset) const override;
    Rect areaOfRow(long index) const override;
    engine::RowSpan rowsIn(const Rect& area) const override;
    Size updateRowPositions() override;

private:
    // The room of one cell: a vertical line's cells share the content's width evenly.
    Size slot() const;

    long colCount = 1;
    // Waits for the next update, so that the cells on view keep one layout.
    std::optional<long> wantedColCount;
    Size cell;
    // The direction of the layout, which follows the view's at the next update.
    std::optional<Direction> laidOutDirection;
};
