#pragma once

#include <string>

#include "Base/Dialog2Action.h"
#include "Base/WithForm.h"

// A two-button dialog with a one-line text field under its message.
class DialogInput : public WithForm<Dialog2Action> {
public:
    static Shared<DialogInput> create(const std::string& title, const std::string& message,
                                      const std::string& leftText, const std::string& rightText,
                                      const std::string& placeholder, Callback onLeft,
                                      Callback onRight = {});
    using WithForm::WithForm;

    std::string getString() const;

    void onTouchEnded(const Touch& touch) override;

private:
    void onExit() override;

    Weak<TextFieldLayer> field;
};
