/*
 * Lays equal cells out in a grid on top of the recycling list. A reload reaches
 * updateRowPositions, which fixes the cell size, the direction and the number of cells to a line.
 * The other layout methods compute from those stored values and not from the view's present
 * direction, so the cells on view stay consistent until the next update.
 */
#include "Base/MultiColumnTableView.h"

#include <algorithm>
#include <utility>

namespace {

// How many whole steps fit into the length; none for a step of no size.
long stepsIn(float length, float step) {
    // The cast cuts towards zero, so a length slightly below zero still gives step 0.
    return step > 0 ? static_cast<long>(length / step) : 0;
}

}  // namespace

Shared<MultiColumnTableView> MultiColumnTableView::create(Weak<RefreshTableViewDataSource> source,
                                                          Size size, Shared<Node> container) {
    auto list = make<MultiColumnTableView>(std::move(source), size, std::move(container));
    list->__updateContentSize();
    return list;
}

void MultiColumnTableView::setColCount(unsigned count) {
    wantedColCount = count;
    if (direction() == Direction::Both) __updateContentSize();
}

void MultiColumnTableView::__updateContentSize() {
    // Must be read before reload, which overwrites laidOutDirection. It is also true for the first
    // layout, when no direction is stored yet.
    const bool hasTurned = laidOutDirection != direction();
    reload();
    if (hasTurned) setContentOffset({0, restingRange().lowest.y});
}

Size MultiColumnTableView::updateRowPositions() {
    laidOutDirection = direction();
    cell = dataSource ? dataSource->rowSize() : Size{};
    // The view's size in the container's units: a width of 660 at scale 2 leaves room for 330, so
    // three cells of 100.
    const Size view{size().width / container()->scaleX(), size().height / container()->scaleY()};
    if (direction() == Direction::Vertical) colCount = stepsIn(view.width, cell.width);
    if (direction() == Direction::Horizontal) colCount = stepsIn(view.height, cell.height);
    if (direction() == Direction::Both) colCount = wantedColCount.value_or(colCount);
    // At least one, even if a cell is larger than the view or has no size, because the count is
    // divided by below.
    colCount = std::max(colCount, 1L);
    wantedColCount.reset();

    const long count = dataSource ? dataSource->rowCount() : 0;
    // Rounds up, so that 10 cells at 3 to a line take 4 lines.
    const long lines = (count + colCount - 1) / colCount;
    const bool isHorizontal = direction() == Direction::Horizontal;
    return {std::max(cell.width * (isHorizontal ? lines : colCount), view.width),
            cell.height * (isHorizontal ? colCount : lines)};
}

Size MultiColumnTableView::slot() const {
    if (laidOutDirection == Direction::Horizontal) return cell;
    return {contentSize().width / colCount, cell.height};
}

long MultiColumnTableView::indexFromOffset(Point offset) const {
    const long across = stepsIn(offset.x - (slot().width - cell.width) / 2, slot().width);
    const long down = stepsIn(offset.y, slot().height);
    if (laidOutDirection == Direction::Horizontal) {
        return colCount * across + std::min(down, colCount - 1);
    }
    return colCount * down + std::min(across, colCount - 1);
}

Rect MultiColumnTableView::areaOfRow(long index) const {
    long across = index % colCount;
    long down = index / colCount;
    // A horizontal line is a column: at 3 to a line, index 7 lies in column 2, second from the
    // top.
    if (laidOutDirection == Direction::Horizontal) std::swap(across, down);
    return Rect::at({across * slot().width + (slot().width - cell.width) / 2, down * cell.height},
                    cell);
}

engine::RowSpan MultiColumnTableView::rowsIn(const Rect& area) const {
    if (laidOutDirection == Direction::Horizontal) {
        return {colCount * stepsIn(area.x, cell.width),
                colCount * (stepsIn(area.right(), cell.width) + 1)};
    }
    // Whole lines, with the end exclusive. For cells 50 high at 3 to a line, an area from 120 to
    // 320 gives 6 to 21. The caller cuts this to the rows that exist.
    return {colCount * stepsIn(area.y, cell.height),
            colCount * (stepsIn(area.y + area.height, cell.height) + 1)};
}
