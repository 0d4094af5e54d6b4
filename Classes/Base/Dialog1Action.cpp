#include "Base/Dialog1Action.h"

#include <utility>

#include "App/Application.h"
#include "Res/Res.h"

Shared<Dialog1Action> Dialog1Action::create(const std::string& title, const std::string& message,
                                            const std::string& buttonText,
                                            std::function<void()> onClick) {
    return make<Dialog1Action>(title, message, buttonText, std::move(onClick));
}

Dialog1Action::Dialog1Action(const std::string& title, const std::string& message,
                             const std::string& buttonText, std::function<void()> onClick)
    : onClick(std::move(onClick)) {
    addButtons(buttonText, kBlack);
    addFrame(title, addMessage(message, Alignment::Centre, kContentBottom));
}

void Dialog1Action::onBtClick(int /*button*/) {
    if (onClick) onClick();
    close();
}

void showNotice(const std::string& message, std::function<void()> onClose) {
    application().addDialog(Dialog1Action::create(Res::getString(Text::Notice), message,
                                                  Res::getString(Text::Close), std::move(onClose)));
}
