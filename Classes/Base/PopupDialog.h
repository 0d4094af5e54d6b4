#pragma once

#include <string>

#include "Base/BaseButtonScale.h"
#include "Base/BaseDialog.h"
#include "Base/TapTracker.h"

// A dialog that pops up in the middle of the canvas and leads taps on its buttons to onBtClick.
// Subclasses build it from the bottom up in their constructor and end with addFrame or setCentred.
class PopupDialog : public BaseDialog {
public:
    enum Button { kLeft = 0, kRight = 1 };

    void enableControl() override;
    void disableControl() override;
    bool onTouchBegan(const Touch& touch) override {
        return controlsEnabled && buttons.press(touch);
    }
    void onTouchEnded(const Touch& touch) override;

protected:
    // Of the standard frame: its width, the margin of what is in it, and the top of its button row.
    static constexpr float kWidth = 628;
    static constexpr float kMargin = 20;
    static constexpr float kContentWidth = kWidth - 2 * kMargin;
    static constexpr float kContentBottom = 115;

    virtual void onBtClick(int /*button*/) {}

    void onEnter() override;
    void onExit() override;

    // The one button is kLeft. Of two, the left one confirms.
    void addButtons(const std::string& text, Colour textColour = kWhite);
    void addButtons(const std::string& leftText, const std::string& rightText,
                    Colour textColour = kWhite);
    void addDivider(float y);
    // Adds a message with its lower edge at `y`, and gives the height at which the next thing goes.
    float addMessage(const std::string& message, Alignment alignment, float y);
    // A divider at `y`, the title over it and the background behind everything; then setCentred.
    void addFrame(const std::string& title, float y);
    void setCentred(Size size);

    TapTracker buttons;
    // The banner advertisement is hidden for as long as the dialog is shown.
    bool hidesBanner = false;

private:
    void addFrameButton(Button button, const std::string& text, Colour textColour, float x);

    bool controlsEnabled = true;
};
