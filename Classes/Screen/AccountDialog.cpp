/*
 * Carries a form from its buttons to the server's verdict. The left button calls the subclass's
 * onOkClick, which can pass its query to send; the reply then comes back through onReceiverData.
 */
#include "Screen/AccountDialog.h"

#include <utility>

#include "Base/Dialog1Action.h"
#include "Loader/Request.h"

AccountDialog::AccountDialog() {
    hidesBanner = true;
    addButtons(Res::getString(Text::Ok), Res::getString(Text::Back));
}

TextFieldLayer* AccountDialog::addInput(Text placeholder, Size box, float y) {
    return addField(*this, Res::getString(placeholder), {box, Img::TextBox, colour::kPlaceholder},
                    {(kWidth - box.width) / 2, y});
}

void AccountDialog::onBtClick(int button) {
    if (button == kLeft) onOkClick();
    if (button == kRight) close();
}

void AccountDialog::send(const Query& change, std::function<void()> onAccepted) {
    request(this, change, kShortToast,
            [this, onAccepted = std::move(onAccepted)](const char* json) {
                onReceiverData(json, onAccepted);
            });
}

void AccountDialog::onReceiverData(const char* json, const std::function<void()>& onAccepted) {
    Progress::hide();
    const Reply reply(json);
    // A failure leaves before onAccepted and close, which keeps the form and its input on screen
    // for another try.
    if (!succeededOrToast(reply, kShortToast, kLongToast)) return;
    onAccepted();
    showNotice(reply.message());
    close();
}
