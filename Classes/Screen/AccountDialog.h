#pragma once

#include <functional>

#include "Base/PopupDialog.h"
#include "Base/WithForm.h"
#include "Loader/Query.h"

// A form with "OK" and "Back" that changes something about the current account. It stays open,
// with what was typed, until the server has accepted the change.
class AccountDialog : public WithForm<PopupDialog> {
protected:
    AccountDialog();

    virtual void onOkClick() = 0;

    // Centred, with its lower edge at `y`.
    TextFieldLayer* addInput(Text placeholder, Size box, float y);
    // On success `onAccepted` runs, and the server's message takes the place of the form.
    void send(const Query& change, std::function<void()> onAccepted);

private:
    void onBtClick(int button) override;
    void onReceiverData(const char* json, const std::function<void()>& onAccepted);
};
