/*
 * Offers the account's phone number for editing and sends it once it passes a local check. The
 * account in memory changes in the callback given to send, not at the tap.
 */
#include "Screen/DialogPhone.h"

#include <string>

#include "App/Application.h"
#include "Base/Toast.h"
#include "Loader/AccountQuery.h"
#include "Screen/Layer/ProfileLayer.h"

namespace {

constexpr std::size_t kShortestNumber = 10;
constexpr std::size_t kLongestNumber = 13;

// The plus sign counts towards the length: a plus and 11 digits make 12 characters, which passes.
bool isPhoneNumber(const std::string& text) {
    return text.size() >= kShortestNumber && text.size() <= kLongestNumber &&
           text.find_first_not_of("+0123456789") == std::string::npos;
}

}  // namespace

DialogPhone::DialogPhone(ProfileLayer* owner)
    : owner(owner), phoneField(addInput(Text::Phone, {kContentWidth, 65}, kContentBottom)) {
    phoneField->setString(account().phone);
    const float promptEnd =
        addMessage(Res::getString(Text::EnterPhone), Alignment::Centre, kContentBottom + 80);
    addFrame(Res::getString(Text::Update), promptEnd);
    manageFields(*this, {phoneField});
}

void DialogPhone::onOkClick() {
    const std::string number = phoneField->getString();
    if (!isPhoneNumber(number)) {
        toast(Text::BadPhone, kLongToast);
        return;
    }
    // The page is held weakly: if it has gone, the number is still stored and just the redraw is
    // skipped.
    send(accountQuery::changePhone(number), [number, page = owner] {
        account().phone = number;
        if (page) page->updateAccount();
    });
}
