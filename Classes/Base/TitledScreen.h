#pragma once

#include <string>

#include "Base/BaseScreen.h"
#include "Res/Img.h"

// A white screen under the title bar. The back area and the back key both lead to onBackClick.
class TitledScreen : public BaseScreen {
public:
    // The two ends of the title bar. A screen's own targets start at kFirstTarget.
    enum BarTarget { kBack, kCorner, kFirstTarget };

    void onMenuClick(int target) override;
    void onKeyReleased(Key key) override;

protected:
    static constexpr float kUncappedTitle = 0;
    static constexpr float kTitleCap = 340;

    virtual void onBackClick() { finish(); }

    static Shared<BaseLayer> createPage();
    // The title bar with its back area. A title wider than `titleCap` is cut off there.
    Sprite* createBanner(Node& view, const std::string& title, float titleCap = kUncappedTitle);
    // Makes the right end of the bar the target kCorner, with an icon or without one.
    void addCornerTarget();
    Sprite* addCornerIcon(Node& bar, Img icon);
    // What the banner advertisement covers while the Java side shows it.
    static void createAdv(Node& view);
    // A hidden message for the middle of a screen that has nothing to list.
    static Label* addEmptyLabel(Node& view, const std::string& text);
};
