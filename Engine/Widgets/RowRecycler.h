#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Scene/Node.h"

namespace engine {

// The indexes from `first` up to, but not including, `end`.
struct RowSpan {
    long first = 0;
    long end = 0;
};

// Keeps only the visible rows of a list in its container, and the others for use under another
// index. Its work depends on the number of visible rows alone.
class RowRecycler {
public:
    // Gives the placed row of an index, or null for none. It may call takeSpare.
    using Supplier = std::function<Shared<Node>(long index)>;
    // Hears of a row that is about to leave the container.
    using Observer = std::function<void(long index)>;

    // The container must outlive the recycler.
    RowRecycler(Node& container, Supplier supplier, Observer willRecycle);

    // Rows that stay in the span are left as they are.
    void show(RowSpan span);
    void recycleAll() { show({}); }
    // Null when there is none.
    Shared<Node> takeSpare();

private:
    Node& container_;
    Supplier supplier_;
    Observer willRecycle_;
    std::map<long, Shared<Node>> shown_;
    std::vector<Shared<Node>> spares_;
};

}  // namespace engine
