#pragma once

#include <utility>

#include "Base/RefreshTableView.h"
#include "Res/Res.h"
#include "Res/Style.h"

// Gives a screen or a tab page one list. The owner says how large a row is and how many there are,
// builds an empty row and fills a row for an index; the row's tag is its index by then.
template <class Owner>
class WithList : public Owner, public RefreshTableViewDataSource, public RefreshTableViewDelegate {
public:
    Shared<Node> rowAt(RefreshTableView& list, long index) final {
        Shared<Node> row = list.reusableRow();
        if (!row) {
            row = Node::create();
            createTableViewCell(*row);
        }
        row->setTag(static_cast<int>(index));
        reUserTableCell(index, *row);
        return row;
    }

    void tableCellTouched(long /*index*/) override {}

    void scrollViewEndedScroll(GestureScrollView& /*view*/) override {
        if (!tableView) return;
        if (std::exchange(tableView->refreshRequested, false)) {
            onPulled();
        } else if (tableView->contentOffset().y == 0) {
            onEndReached();
        }
    }

protected:
    static constexpr int kTableTag = 12345;

    enum class Pull { None, ToRefresh };

    virtual void createTableViewCell(Node& row) = 0;
    virtual void reUserTableCell(long index, Node& row) = 0;
    // The list has bounced back: from a pull that asks for a refresh, or from beyond its last row.
    virtual void onPulled() {}
    virtual void onEndReached() {}

    void createTable(Node& parent, const Rect& area, Pull pull = Pull::None) {
        const Shared<RefreshTableView> list =
            pull == Pull::None
                ? RefreshTableView::create(this, area.size())
                : RefreshTableView::create(this, area.size(), Res::getString(Text::PullToRefresh),
                                           Res::getString(Text::ReleaseToRefresh),
                                           Res::getImg(Img::RefreshArrow), font::kRegular, 34,
                                           colour::kGreen);
        list->setTag(kTableTag);
        list->setDelegate(this);
        tableView = parent.add(list, area.origin());
    }

    // Does nothing while there is no list.
    void reloadTable() {
        if (tableView) tableView->reload();
    }

    Weak<RefreshTableView> tableView;
};
