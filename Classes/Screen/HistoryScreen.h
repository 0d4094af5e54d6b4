/*
 * Gives PagedScreen the query, the row size and the building and filling of a row; the rows
 * themselves are kept by that base.
 */
#pragma once

#include "Model/HistoryModel.h"
#include "Screen/PagedScreen.h"

// The player's own bets, and how they ended.
class HistoryScreen : public PagedScreen<HistoryModel> {
public:
    static Shared<HistoryScreen> create() { return make<HistoryScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    Size rowSize() override;

private:
    Query listQuery() const override;
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
};
