#pragma once

#include <optional>

#include "Widgets/MenuItem.h"

namespace engine {

// Presses the MenuItem child under the finger and activates the one on which the touch ends. It
// takes and swallows only the touches that begin on an item.
class Menu : public Node {
public:
    static Shared<Menu> create() { return make<Menu>(); }

    // Switching it off lets go of the pressed item.
    void setEnabled(bool enabled);

protected:
    void onEnter() override;
    void onExit() override { forgetTouch(); }

private:
    MenuItem* itemAt(Point canvasPoint) const;
    void press(MenuItem* item);
    void forgetTouch();

    Weak<MenuItem> pressed_;
    std::optional<int> finger_;
    bool isEnabled_ = true;
};

}  // namespace engine
