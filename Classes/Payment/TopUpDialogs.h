#pragma once

// The messages about SMS and card top-ups, which are Vietnamese in both interface languages.
namespace topUpDialog {

void showSendFailure();
void showProcessing();
// Does nothing when the player has closed it already.
void closeProcessing();
void showFailure();

}  // namespace topUpDialog
