/*
 * Keeps the category it was created with and serves the table's callbacks straight from its
 * leagues, without a copy of the list.
 */
#pragma once

#include <utility>

#include "Model/CategoryModel.h"
#include "Screen/BrowseScreen.h"

// The leagues of one category. They came with the category, so nothing is requested.
class LeagueScreen : public BrowseScreen {
public:
    static Shared<LeagueScreen> create(Shared<CategoryModel> category) {
        return make<LeagueScreen>(std::move(category));
    }
    explicit LeagueScreen(Shared<CategoryModel> category) : category(std::move(category)) {}

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;

    Size rowSize() override;
    // The category is dereferenced here and elsewhere without a test, so create must be given one
    // that is not null.
    long rowCount() override { return std::ssize(category->leagues); }
    void tableCellTouched(long index) override;

private:
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;

    Shared<CategoryModel> category;
};
