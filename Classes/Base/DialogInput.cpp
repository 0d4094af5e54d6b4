#include "Base/DialogInput.h"

#include <utility>

namespace {

constexpr float kFieldRowHeight = 80;

}  // namespace

Shared<DialogInput> DialogInput::create(const std::string& title, const std::string& message,
                                        const std::string& leftText, const std::string& rightText,
                                        const std::string& placeholder, Callback onLeft,
                                        Callback onRight) {
    auto dialog = make<DialogInput>(leftText, rightText, std::move(onLeft), std::move(onRight));
    const FieldStyle style{{kContentWidth, 65}, Img::TextBox, colour::kPlaceholder};
    dialog->field = addField(*dialog, placeholder, style, {kMargin, kContentBottom});
    dialog->addFrame(
        title, dialog->addMessage(message, Alignment::Left, kContentBottom + kFieldRowHeight));
    dialog->keyboardSeconds = 0.3f;
    dialog->manageFields(*dialog, {dialog->field.get()});
    return dialog;
}

std::string DialogInput::getString() const {
    return field->getTextFieldTTF()->getString();
}

void DialogInput::onTouchEnded(const Touch& touch) {
    if (textFieldManager) textFieldManager->onTouch(touch.location);
    WithForm::onTouchEnded(touch);
}

void DialogInput::onExit() {
    WithForm::onExit();
    textFieldManager = nullptr;
}
