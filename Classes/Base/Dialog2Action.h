#pragma once

#include <functional>
#include <string>

#include "Base/PopupDialog.h"

// A question with two buttons, the confirming one on the left. A callback, which may be empty,
// runs before the dialog closes; the back key closes it without either.
class Dialog2Action : public PopupDialog {
public:
    using Callback = std::function<void()>;

    static Shared<Dialog2Action> create(const std::string& title, const std::string& message,
                                        const std::string& leftText, const std::string& rightText,
                                        Callback onLeft, Callback onRight = {},
                                        Alignment messageAlignment = Alignment::Left);
    // Adds the buttons only; what stands above them is up to the caller.
    Dialog2Action(const std::string& leftText, const std::string& rightText, Callback onLeft,
                  Callback onRight);

private:
    void onBtClick(int button) override;

    Callback onLeft;
    Callback onRight;
};
