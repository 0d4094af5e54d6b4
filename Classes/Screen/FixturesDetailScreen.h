/*
 * Keeps the matches received for one category and gives the list base their number, their row size
 * and the contents of each row.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Base/TitledScreen.h"
#include "Base/WithList.h"
#include "Model/MatchFixModel.h"

// The matches of one group or knock-out round, with their scores.
class FixturesDetailScreen : public WithList<TitledScreen> {
public:
    static Shared<FixturesDetailScreen> create(std::string title, int categoryId) {
        return make<FixturesDetailScreen>(std::move(title), categoryId);
    }
    FixturesDetailScreen(std::string title, int categoryId)
        : title(std::move(title)), categoryId(categoryId) {}

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;

    Size rowSize() override;
    // Must stay the size of the vector that reUserTableCell indexes, as that method checks no
    // bounds.
    long rowCount() override { return std::ssize(rows); }

private:
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
    void onReceiverData(const char* json);

    std::string title;
    int categoryId;
    // Empty until a reply is accepted, and while it is empty onLayerCreated sends the request.
    std::vector<Shared<MatchFixModel>> rows;
};
