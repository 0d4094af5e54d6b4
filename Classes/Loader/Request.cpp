/*
 * Sends a request behind the spinner, and turns a parsed reply into a yes or no, with a toast for
 * the player on each no.
 */
#include "Loader/Request.h"

#include <utility>

void showLoadingProgress() {
    Progress::show(false);
}

DataLoader::Callback showLoadError(float toastSeconds) {
    return [toastSeconds] {
        Progress::hide();
        toast(Text::GenericError, toastSeconds);
    };
}

void request(const Counted* owner, const Query& query, float toastSeconds,
             DataLoader::ReplyCallback onReply) {
    DataLoader::loadData(owner, query.url(), showLoadingProgress, showLoadError(toastSeconds),
                         std::move(onReply));
}

bool readableOrToast(const Reply& reply, float toastSeconds) {
    if (!reply.isReadable()) toast(Text::GenericError, toastSeconds);
    return reply.isReadable();
}

bool acceptOrToast(const Reply& reply, float toastSeconds) {
    // A missing "status" reads as 0, which is not kRefused, but it also marks the reply
    // unreadable, so readableOrToast still says no.
    if (reply.status() != Reply::kRefused) return readableOrToast(reply, toastSeconds);
    if (const auto message = reply.refusal()) {
        toast(*message, toastSeconds);
    } else {
        toast(Text::GenericError, toastSeconds);
    }
    return false;
}

bool succeededOrToast(const Reply& reply, float errorSeconds, float messageSeconds) {
    // Both members are read before the check, so that a reply lacking either one gets the generic
    // error and not an empty toast.
    const bool hasSucceeded = reply.status() == Reply::kSucceeded;
    const std::string message = reply.message();
    if (!readableOrToast(reply, errorSeconds)) return false;
    if (!hasSucceeded) toast(message, messageSeconds);
    return hasSucceeded;
}
