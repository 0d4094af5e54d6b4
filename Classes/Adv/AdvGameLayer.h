#pragma once

#include <functional>
#include <string>

#include "Utils/Prelude.h"

// A picture that advertises another app. It slides in over the whole canvas and takes every touch,
// until a tap runs `onDismiss` and takes it from its parent.
class AdvGameLayer : public Node {
public:
    // With `isForce` 1 the close button opens `link` too. Null when the cached file at `imagePath`
    // is no picture; that file is then deleted.
    static Shared<AdvGameLayer> create(const std::string& imagePath, std::string link, int isForce,
                                       bool closeOnTop, std::function<void()> onDismiss);
    AdvGameLayer(const Shared<Sprite>& picture, std::string link, int isForce, bool closeOnTop,
                 std::function<void()> onDismiss);

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch) { highlight(touch.location); }
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& /*touch*/) {}

private:
    void onEnter() override;

    Sprite* addButton(const char* path, Point position);
    void highlight(Point point);

    std::string link;
    int isForce;
    bool tapEnabled = false;
    std::function<void()> onDismiss;
    Weak<Sprite> closeButton;
    Weak<Sprite> downloadButton;
    Weak<Sprite> pressedDownloadButton;
};
