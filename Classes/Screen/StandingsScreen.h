#pragma once

#include "App/Application.h"
#include "Screen/PagedScreen.h"
#include "Screen/Row/Standings.h"

// A paged table of players under a row of column headings.
template <class Model>
class StandingsScreen : public PagedScreen<Model> {
public:
    void onLayerCreated() final {
        const float height = application().contentTop() - standings::kHeaderHeight;
        this->createTable(*this->getLayer(), {0, 0, kCanvas.width, height});
        this->tableView->lockHorizontalGesture = true;
        PagedScreen<Model>::onLayerCreated();
    }
};
