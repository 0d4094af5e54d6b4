#pragma once

#include "Model/TopModel.h"
#include "Screen/StandingsScreen.h"

// The most successful players.
class TopScreen : public StandingsScreen<TopModel> {
public:
    static Shared<TopScreen> create() { return make<TopScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    Size rowSize() override;

private:
    Query listQuery() const override;
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
};
