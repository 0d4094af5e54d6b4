/*
 * Supplies the rows for the list tests and acts as delegate too, so one object shows both what a
 * list asks for and what it reports. A test sets count and cell, hands the object to a list and
 * then compares the recorded indices and offsets.
 */
#pragma once

#include <string>
#include <vector>

#include "Base/RefreshTableView.h"

namespace test {

// Feeds a list with rows that show their index, and records what the list reports.
class ListOwner : public Counted,
                  public RefreshTableViewDataSource,
                  public RefreshTableViewDelegate {
public:
    Size rowSize() override { return cell; }
    long rowCount() override { return count; }
    Shared<Node> rowAt(RefreshTableView& list, long index) override {
        Shared<Node> row = list.reusableRow();
        if (!row) {
            row = Node::create();
            row->add(Label::create("", {"", 20}), cell.centre())->setTag(0);
            // Counts new rows only, so a test can tell reuse from creation.
            ++rowsMade;
        }
        row->childByTag<Label>(0)->setText(std::to_string(index));
        filled.push_back(index);
        return row;
    }
    void tableCellTouched(long index) override { touched.push_back(index); }
    void scrollViewEndedScroll(GestureScrollView& view) override {
        restedAt.push_back(view.contentOffset().y);
    }

    Size cell{720, 100};
    long count = 0;
    int rowsMade = 0;
    std::vector<long> filled;
    std::vector<long> touched;
    std::vector<float> restedAt;
};

}  // namespace test
