#pragma once

#include <functional>
#include <string>

#include "Base/PopupDialog.h"

// A message with one button. The callback, which may be empty, runs before the dialog closes; the
// back key closes it without the callback.
class Dialog1Action : public PopupDialog {
public:
    static Shared<Dialog1Action> create(const std::string& title, const std::string& message,
                                        const std::string& buttonText,
                                        std::function<void()> onClick = {});
    Dialog1Action(const std::string& title, const std::string& message,
                  const std::string& buttonText, std::function<void()> onClick);

private:
    void onBtClick(int button) override;

    std::function<void()> onClick;
};

// Shows a message under the usual title, with a button that says "Close".
void showNotice(const std::string& message, std::function<void()> onClose = {});
