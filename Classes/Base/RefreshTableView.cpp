/*
 * Keeps a scrolling list filled from a data source, with nodes just for the rows on view. A reload
 * measures the rows and sets the content size; scrolling then works out the visible span and lets
 * the recycler fetch, place or retire rows. Layout counts y down from the top, while nodes count
 * it up from the bottom, so offsets are flipped where the two meet. One touched row is tracked
 * from touch to release, and a drag or reload drops it.
 */
#include "Base/RefreshTableView.h"

#include <algorithm>
#include <utility>

#include "Utils/Util.h"

namespace {

constexpr float kRefreshPull = 140;
constexpr float kHalfTurnPull = 120;
constexpr float kHeaderRise = 70;
constexpr float kIconX = 80;

}  // namespace

Shared<RefreshTableView> RefreshTableView::create(Weak<RefreshTableViewDataSource> source,
                                                  Size size) {
    auto list = make<RefreshTableView>(std::move(source), size);
    // Done here and not in the constructor, where a subclass's updateRowPositions could not be
    // reached yet.
    list->reload();
    return list;
}

Shared<RefreshTableView> RefreshTableView::create(Weak<RefreshTableViewDataSource> source,
                                                  Size size, std::string pullText,
                                                  std::string releaseText,
                                                  const std::string& iconPath,
                                                  const std::string& fontPath, int fontSize,
                                                  Colour colour) {
    auto list = create(std::move(source), size);
    // Other methods take this flag to mean that the label and icon exist, so both are made before
    // anything else runs.
    list->pullRefreshEnabled = true;
    list->pullText = std::move(pullText);
    list->releaseText = std::move(releaseText);
    list->refreshLabel = Label::create("", {fontPath, static_cast<float>(fontSize)});
    list->refreshLabel->setColour(colour);
    Util::reScaleSprite(list->refreshLabel.get());
    list->refreshIcon = make<Sprite>(engine::Texture::load(iconPath));
    list->addChild(list->refreshLabel);
    list->addChild(list->refreshIcon);
    // The reload inside create ran before there was a header, so it has to be placed here.
    list->placeHeader();
    return list;
}

RefreshTableView::RefreshTableView(Weak<RefreshTableViewDataSource> source, Size size,
                                   Shared<Node> container)
    : GestureScrollView(size, std::move(container)),
      dataSource(std::move(source)),
      rows(
          *this->container(), [this](long index) { return placedRow(index); },
          [this](long index) {
              if (const auto delegate = listDelegate.lock()) delegate->tableCellWillRecycle(index);
          }) {
    // The list is its own scroll delegate and passes the events on to listDelegate. The qualified
    // name is needed because this class's setDelegate hides the inherited one.
    GestureScrollView::setDelegate(this);
}

void RefreshTableView::reload() {
    // The row under the finger may now show something else than what the player aimed at.
    releaseTouchedRow();
    rows.recycleAll();
    // Set before measuring, which loops up to this count. With no source it is 0, so the loop
    // never touches the missing source.
    measuredRowCount = dataSource ? dataSource->rowCount() : 0;
    setContentSize(updateRowPositions());
    if (pullRefreshEnabled) placeHeader();
}

Size RefreshTableView::updateRowPositions() {
    // Holds one entry more than there are rows: heights of 50, 80 and 30 give 0, 50, 130 and 160.
    rowPositions.assign(1, 0);
    for (long index = 0; index < measuredRowCount; ++index) {
        rowPositions.push_back(rowPositions.back() + dataSource->rowSizeAt(index).height);
    }
    return {size().width, rowPositions.back()};
}

long RefreshTableView::indexFromOffset(Point offset) const {
    // With rows starting at 0, 50 and 130, offset 60 gives row 1, and offset 50 does too, as a
    // border belongs to the row below it. An offset above the top gives -1.
    return std::ranges::upper_bound(rowPositions, offset.y) - rowPositions.begin() - 1;
}

Rect RefreshTableView::areaOfRow(long index) const {
    // Reads the entry after the index too, so the index must be that of a measured row.
    return {0, rowPositions[index], size().width, rowPositions[index + 1] - rowPositions[index]};
}

engine::RowSpan RefreshTableView::rowsIn(const Rect& area) const {
    // The end is exclusive, and a row that starts exactly at the lower edge is left out: with
    // starts at 0, 50 and 130, an area from 60 to 130 gives just row 1.
    return {indexFromOffset(area.origin()),
            std::ranges::lower_bound(rowPositions, area.y + area.height) - rowPositions.begin()};
}

// The source may have lost rows since the last reload; it is never asked for those.
long RefreshTableView::knownRowCount() const {
    return dataSource ? std::min(measuredRowCount, dataSource->rowCount()) : 0;
}

void RefreshTableView::showVisibleRows() {
    // The inverse transform brings the view's rectangle into the container, so scrolling and scale
    // are both accounted for.
    const Rect view = container()->toParent().inverse().bounds(Rect::at({}, size()));
    const auto [first, end] =
        rowsIn({view.x, contentSize().height - view.top(), view.width, view.height});
    // Pulling past the top makes the first index negative, and the end may lie past the last row,
    // so both are clamped.
    rows.show({std::max(first, 0L), std::min(end, knownRowCount())});
}

Shared<Node> RefreshTableView::placedRow(long index) {
    const auto source = dataSource.lock();
    Shared<Node> row = source ? source->rowAt(*this, index) : nullptr;
    if (!row) return nullptr;
    const Rect area = areaOfRow(index);
    row->setAnchor(kBottomLeft);
    // Flips to the row's lower edge: in content 160 high, a row that starts at 50 and is 80 high
    // goes to 30.
    row->setPosition({area.x, contentSize().height - area.y - area.height});
    return row;
}

void RefreshTableView::scrollViewDidScroll(GestureScrollView&) {
    // Rows are brought up to date first, so the delegate hears of the scroll with the new rows in
    // place.
    showVisibleRows();
    if (const auto delegate = listDelegate.lock()) delegate->scrollViewDidScroll(*this);
}

void RefreshTableView::scrollViewEndedScroll(GestureScrollView&) {
    if (const auto delegate = listDelegate.lock()) delegate->scrollViewEndedScroll(*this);
}

long RefreshTableView::rowUnder(Point canvasPoint) const {
    const Point point = container()->toLocal(canvasPoint);
    if (!Rect::at({}, contentSize()).contains(point)) return kNoRow;
    const long index = indexFromOffset({point.x, contentSize().height - point.y});
    // A point inside the content can still miss: a grid's last line may have empty places, and the
    // source may have shrunk.
    return index < knownRowCount() ? index : kNoRow;
}

long RefreshTableView::releaseTouchedRow() {
    // Cleared before the delegate is told, so a reload from within tableCellUnhighlight finds no
    // touched row and does not report it twice.
    const long index = std::exchange(touchedRow, kNoRow);
    const auto delegate = listDelegate.lock();
    if (index != kNoRow && delegate) delegate->tableCellUnhighlight(index);
    return index;
}

void RefreshTableView::touchBegan(const Touch& touch) {
    GestureScrollView::touchBegan(touch);
    // Takes back a highlight that an earlier touch may have left, before the new row replaces it.
    releaseTouchedRow();
    touchedRow = rowUnder(touch.location);
    const auto delegate = listDelegate.lock();
    if (touchedRow != kNoRow && delegate) delegate->tableCellHighlight(touchedRow);
}

void RefreshTableView::touchMoved(const Touch& touch) {
    GestureScrollView::touchMoved(touch);
    // Once the touch has become a drag the row is forgotten, so touchEnded will not report a tap.
    if (isDragging()) releaseTouchedRow();
    if (!pullRefreshEnabled || pull() <= 0) return;
    refreshLabel->setText(pull() > kRefreshPull ? releaseText : pullText);
    // The icon turns with the pull: 60 gives 90 degrees and 120 gives 180. The text changes later,
    // past 140.
    refreshIcon->setRotation(pull() * 180 / kHalfTurnPull);
}

void RefreshTableView::touchEnded(const Touch& touch) {
    GestureScrollView::touchEnded(touch);
    // Written at every release, so an ordinary one withdraws a request that nobody has read.
    refreshRequested = pullRefreshEnabled && pull() > kRefreshPull;

    // The highlight goes whatever the outcome. The row count is checked afterwards, because the
    // delegate may have changed the rows in the meantime.
    const long index = releaseTouchedRow();
    if (index == kNoRow || index >= knownRowCount() || isGestureRejected()) return;
    // A finger lifted outside the view does not count as a tap, even if it never became a drag.
    if (!Rect::at({}, size()).contains(toLocal(touch.location))) return;
    if (const auto delegate = listDelegate.lock()) delegate->tableCellTouched(index);
}

void RefreshTableView::touchCancelled() {
    GestureScrollView::touchCancelled();
    releaseTouchedRow();
}

void RefreshTableView::placeHeader() {
    // Above the top of the rows, so it depends on the content's height and must be placed anew
    // after each reload.
    const float y = contentSize().height + kHeaderRise;
    refreshLabel->setPosition({contentSize().width / 2, y});
    refreshIcon->setPosition({kIconX, y});
}

// How far the top of the rows lies below the top of the view.
float RefreshTableView::pull() const {
    // For a view of 800 and content of 1000, offset -200 gives 0, rows and view level at the top.
    // Offset -340 gives 140, which is not yet past kRefreshPull, and offset 0 gives -200.
    return size().height - (contentOffset().y + contentSize().height);
}
