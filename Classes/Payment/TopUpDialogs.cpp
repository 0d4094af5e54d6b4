/*
 * Wraps each top-up message in a one-button dialog and hands it to the application. Only the
 * processing message carries a tag of its own; closeProcessing looks the dialog up by that tag, so
 * no pointer to it is kept here.
 */
#include "Payment/TopUpDialogs.h"

#include "App/Application.h"
#include "Base/Dialog1Action.h"

namespace topUpDialog {
namespace {

constexpr int kProcessingTag = 909090;

void show(const char* message, int tag = engine::kNoTag) {
    const auto dialog = Dialog1Action::create("Thông báo", message, "Đóng");
    dialog->setTag(tag);
    application().addDialog(dialog);
}

}  // namespace

void showSendFailure() {
    show("Giao dịch thất bại. Xin vui lòng thử lại sau.");
}

void showProcessing() {
    show("Giao dịch đang được xử lý. Xin vui lòng chờ.", kProcessingTag);
}

void closeProcessing() {
    if (auto* dialog = application().childByTag<BaseDialog>(kProcessingTag)) {
        application().removeDialog(dialog);
    }
}

void showFailure() {
    show("\nNạp tiền không thành công!\n\n");
}

}  // namespace topUpDialog
