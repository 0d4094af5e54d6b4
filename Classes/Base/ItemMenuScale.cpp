/*
 * Builds a menu item round one child node and plays its swell. The child is found again by a tag,
 * so it can be exchanged while the item stays in its menu. A swell is a tagged action that begins
 * and ends at a remembered resting scale, then calls back to whoever started it.
 */
#include "Base/ItemMenuScale.h"

#include <algorithm>
#include <utility>

#include "Utils/Util.h"

namespace {

// One tag marks a node and the other an action, so the equal numbers do not clash.
constexpr int kChildTag = 1;
constexpr int kSwellTag = 1;
constexpr float kSwellFactor = 1.15f;
constexpr double kSwellSeconds = 0.14;

}  // namespace

Shared<ItemMenuScale> ItemMenuScale::create(const Shared<Node>& child,
                                            std::function<void()> onSelect, bool animated) {
    auto item = make<ItemMenuScale>();
    item->onSelect = std::move(onSelect);
    item->animated = animated;
    item->adopt(child);
    Util::reScaleSprite(item.get());
    item->setSize(child->size());
    return item;
}

void ItemMenuScale::setChildNode(const Shared<Node>& child) {
    removeChildByTag(kChildTag);
    Util::reScaleSprite(child.get());
    adopt(child);
}

void ItemMenuScale::adopt(const Shared<Node>& child) {
    child->setAnchor(kBottomLeft);
    child->setTag(kChildTag);
    add(child, {});
}

void ItemMenuScale::swell(std::function<void()> onEnded) {
    stopActions(kSwellTag);
    // An interrupted swell leaves the item part-grown, so the scale remembered at its start is
    // used again. Otherwise repeated presses would take 1.1, say, as the new resting scale.
    const Point resting = restingScale.value_or(Point{scaleX(), scaleY()});
    restingScale = resting;
    setScale(resting.x, resting.y);

    const float factor = kSwellFactor * std::max(resting.x, resting.y);
    const auto end = [this, resting, onEnded = std::move(onEnded)] {
        // Sets the exact scale, since multiplying by 1.15 and then by 1 / 1.15 may leave a
        // rounding error.
        setScale(resting.x, resting.y);
        restingScale.reset();
        onEnded();
    };
    run(engine::sequence({engine::scaleBy(kSwellSeconds, factor),
                          engine::scaleBy(kSwellSeconds, factor > 0 ? 1 / factor : 1),
                          engine::call(end)}),
        kSwellTag);
}
