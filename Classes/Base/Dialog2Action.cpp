#include "Base/Dialog2Action.h"

#include <utility>

Shared<Dialog2Action> Dialog2Action::create(const std::string& title, const std::string& message,
                                            const std::string& leftText,
                                            const std::string& rightText, Callback onLeft,
                                            Callback onRight, Alignment messageAlignment) {
    auto dialog = make<Dialog2Action>(leftText, rightText, std::move(onLeft), std::move(onRight));
    dialog->addFrame(title, dialog->addMessage(message, messageAlignment, kContentBottom));
    return dialog;
}

Dialog2Action::Dialog2Action(const std::string& leftText, const std::string& rightText,
                             Callback onLeft, Callback onRight)
    : onLeft(std::move(onLeft)), onRight(std::move(onRight)) {
    addButtons(leftText, rightText, kBlack);
}

void Dialog2Action::onBtClick(int button) {
    const Callback& callback = button == kLeft ? onLeft : onRight;
    if (callback) callback();
    close();
}
