#pragma once

#include <string>
#include <vector>

#include "Base/GestureScrollView.h"
#include "Utils/Prelude.h"
#include "Widgets/RowRecycler.h"

class RefreshTableView;

class RefreshTableViewDataSource {
public:
    virtual Size rowSizeAt(long /*index*/) { return rowSize(); }
    virtual Size rowSize() { return {}; }
    // A new row, or the list's reusableRow() filled again. The list places it.
    virtual Shared<Node> rowAt(RefreshTableView& list, long index) = 0;
    virtual long rowCount() = 0;

protected:
    virtual ~RefreshTableViewDataSource() = default;
};

class RefreshTableViewDelegate : public GestureScrollViewDelegate {
public:
    virtual void tableCellTouched(long index) = 0;
    virtual void tableCellHighlight(long /*index*/) {}
    virtual void tableCellUnhighlight(long /*index*/) {}
    virtual void tableCellWillRecycle(long /*index*/) {}
};

// A list filled from the top down that holds only its visible rows, with an optional
// pull-to-refresh header. Its data source and its delegate may go before it does.
class RefreshTableView : public GestureScrollView, public GestureScrollViewDelegate {
public:
    static Shared<RefreshTableView> create(Weak<RefreshTableViewDataSource> source, Size size);
    static Shared<RefreshTableView> create(Weak<RefreshTableViewDataSource> source, Size size,
                                           std::string pullText, std::string releaseText,
                                           const std::string& iconPath, const std::string& fontPath,
                                           int fontSize, Colour colour);
    // Has no rows until it is reloaded.
    RefreshTableView(Weak<RefreshTableViewDataSource> source, Size size,
                     Shared<Node> container = nullptr);

    void setDelegate(Weak<RefreshTableViewDelegate> delegate) {
        listDelegate = std::move(delegate);
    }
    // A row that has left the view, or null.
    Shared<Node> reusableRow() { return rows.takeSpare(); }
    // Asks for the rows again. The distance from the top is kept, as far as the new ends allow.
    void reload();

    // The last release asked for a refresh; the owner reads and clears it in scrollViewEndedScroll.
    bool refreshRequested = false;

protected:
    static constexpr long kNoRow = -1;

    void scrollViewEndedScroll(GestureScrollView& view) override;
    void scrollViewDidScroll(GestureScrollView& view) override;

    // The layout. Points and areas are in the container, with y counted down from its top.
    // An index may lie past the last row.
    virtual long indexFromOffset(Point offset) const;
    virtual Rect areaOfRow(long index) const;
    virtual engine::RowSpan rowsIn(const Rect& area) const;
    // Measures the rows and gives the size of the content.
    virtual Size updateRowPositions();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled() override;

    Weak<RefreshTableViewDataSource> dataSource;

private:
    void showVisibleRows();
    Shared<Node> placedRow(long index);
    long knownRowCount() const;
    long rowUnder(Point canvasPoint) const;
    long releaseTouchedRow();
    void placeHeader();
    float pull() const;

    Weak<RefreshTableViewDelegate> listDelegate;
    engine::RowRecycler rows;
    // Where each row starts, and where the last one ends.
    std::vector<float> rowPositions{0};
    long measuredRowCount = 0;
    long touchedRow = kNoRow;

    std::string pullText;
    std::string releaseText;
    Shared<Label> refreshLabel;
    Shared<Node> refreshIcon;
    bool pullRefreshEnabled = false;
};
