#include "Base/Dialog.h"

#include <utility>

#include "App/Application.h"
#include "Base/Elements.h"

namespace {

constexpr Size kSize{600, 380};
constexpr float kMiddle = kSize.width / 2;
constexpr Size kButtonSize{200, 75};
constexpr float kPairOffset = 110;

Shared<Label> createLabel(const std::string& text) {
    return Label::create(text, {font::kRegular, 38});
}

Shared<Node> createButtonFace(const char* path) {
    return loadPanel(path, {15, 0, 2, 66}, kButtonSize);
}

}  // namespace

Shared<Dialog> Dialog::create(const std::string& title, const std::string& naturalText,
                              Callback onNatural) {
    auto dialog = create(title);
    dialog->setNaturalBT(naturalText, std::move(onNatural));
    return dialog;
}

Shared<Dialog> Dialog::create(const std::string& title, const std::string& positiveText,
                              Callback onPositive, const std::string& negativeText,
                              Callback onNegative) {
    auto dialog = create(title);
    dialog->setpositiveBT(positiveText, std::move(onPositive));
    dialog->setNegativeBT(negativeText, std::move(onNegative));
    return dialog;
}

Dialog::Dialog(const std::string& title) {
    setSize(kSize);
    setPosition(kCanvas.centre() - kSize.centre());
    add(loadPanel(picture::kDialog, {16, 16, 10, 296}, kSize), kSize.centre());
    add(loadSprite(picture::kDialogIcon), {kMiddle, 320})->setScale(0.65f);
    add(loadSprite(picture::kDialogLine), {kMiddle, 285});

    Label* label = add(createLabel(title), {kMiddle, 200});
    label->setBox({570, 160});
    label->setAlignment(Alignment::Centre, VerticalAlignment::Middle);
    menu = add(engine::Menu::create(), {0, 0});
}

void Dialog::setpositiveBT(const std::string& text, Callback callback) {
    addButton(kPositive, text, std::move(callback));
}

void Dialog::setNaturalBT(const std::string& text, Callback callback) {
    addButton(kNatural, text, std::move(callback));
}

void Dialog::setNegativeBT(const std::string& text, Callback callback) {
    addButton(kNegative, text, std::move(callback));
}

void Dialog::addButton(Button button, const std::string& text, Callback callback) {
    if (!callbacks.emplace(button, std::move(callback)).second) return;
    const auto item = engine::MenuItem::create(
        createButtonFace(picture::kDialogButton), createButtonFace(picture::kDialogButtonPressed),
        engine::whileAlive(this, [this](engine::MenuItem& sender) { onClickBt(sender); }));
    item->setTag(button);
    item->add(createLabel(text), kButtonSize.centre() + Point{0, 5});
    menu->add(item, {kMiddle, 55});

    Node* positive = menu->childByTag(kPositive);
    Node* negative = menu->childByTag(kNegative);
    if (!positive || !negative) return;
    positive->setX(kMiddle - kPairOffset);
    negative->setX(kMiddle + kPairOffset);
}

void Dialog::onClickBt(engine::MenuItem& sender) {
    if (const Callback& callback = callbacks[sender.tag()]) callback(sender);
    dismiss();
}

void Dialog::show() {
    application().addDialog(this);
}

bool Dialog::onTouchBegan(const Touch& touch) {
    if (isCancelable && !Rect::at({}, size()).contains(toLocal(touch.location))) dismiss();
    return true;
}

void Dialog::onKeyReleased(Key key) {
    if (isCancelable) BaseDialog::onKeyReleased(key);
}
