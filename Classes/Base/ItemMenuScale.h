#pragma once

#include <functional>
#include <optional>

#include "Utils/Prelude.h"

// An item of a MenuScaleLayer. It shows one child node, which it drops when it leaves the scene.
class ItemMenuScale : public Sprite {
public:
    static Shared<ItemMenuScale> create(const Shared<Node>& child, std::function<void()> onSelect,
                                        bool animated = true);

    void setChildNode(const Shared<Node>& child);
    // Grows and shrinks again, then calls back. A swell that is under way is dropped.
    void swell(std::function<void()> onEnded);

    std::function<void()> onSelect;
    bool animated = true;

protected:
    void onExit() override { removeAllChildren(); }

private:
    void adopt(const Shared<Node>& child);

    // The two scales to come back to, while the item swells.
    std::optional<Point> restingScale;
};
