/*
 * Declares a standings screen whose rows are AccountModel objects, the same type that holds the
 * logged-in player, and which is otherwise defined by its overrides.
 */
#pragma once

#include "Model/AccountModel.h"
#include "Screen/StandingsScreen.h"

// The richest players.
class RankScreen : public StandingsScreen<AccountModel> {
public:
    static Shared<RankScreen> create() { return make<RankScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    Size rowSize() override;

private:
    Query listQuery() const override;
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
};
