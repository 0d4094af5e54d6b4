/*
 * Moves a window over a list's rows: rows that fall outside the new span become spares before
 * missing ones are asked for, so the supplier can reuse them through takeSpare. Going from 3–8 to
 * 5–10 frees rows 3 and 4, then asks for 8 and 9.
 */
#include "Widgets/RowRecycler.h"

#include <utility>

namespace engine {

RowRecycler::RowRecycler(Node& container, Supplier supplier, Observer willRecycle)
    : container_(container), supplier_(std::move(supplier)), willRecycle_(std::move(willRecycle)) {}

void RowRecycler::show(RowSpan span) {
    const auto recycle = [this](auto place) {
        const auto entry = shown_.extract(place);
        willRecycle_(entry.key());
        entry.mapped()->removeFromParent();
        spares_.push_back(entry.mapped());
    };
    while (!shown_.empty() && shown_.begin()->first < span.first) recycle(shown_.begin());
    while (!shown_.empty() && shown_.rbegin()->first >= span.end) recycle(std::prev(shown_.end()));

    for (long index = span.first; index < span.end; ++index) {
        if (shown_.contains(index)) continue;
        // An index without a row is not recorded, so the next show asks for it again.
        if (const Shared<Node> row = supplier_(index)) {
            shown_[index] = row;
            container_.addChild(row);
        }
    }
}

Shared<Node> RowRecycler::takeSpare() {
    if (spares_.empty()) return nullptr;
    Shared<Node> row = std::move(spares_.back());
    spares_.pop_back();
    return row;
}

}  // namespace engine
