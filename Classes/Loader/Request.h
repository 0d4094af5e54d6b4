#pragma once

#include "Base/Progress.h"
#include "Base/Toast.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "Model/Reply.h"

// The usual way of a request that the player waits for.

void showLoadingProgress();
// Hides the spinner and toasts the generic error text.
DataLoader::Callback showLoadError(float toastSeconds);

// Sends the query behind the spinner; a failure ends in showLoadError. `onReply` starts with
// Progress::hide(), and runs only while `owner` lives.
void request(const Counted* owner, const Query& query, float toastSeconds,
             DataLoader::ReplyCallback onReply);

template <class Owner>
void request(Owner* owner, const Query& query, float toastSeconds,
             void (Owner::*onReply)(const char*)) {
    request(owner, query, toastSeconds,
            [owner, onReply](const char* json) { (owner->*onReply)(json); });
}

// Ask these after everything has been read from the reply. Where they say no, they have toasted
// the generic error text for an unreadable reply, or else the reply's message.

bool readableOrToast(const Reply& reply, float toastSeconds);
// For the endpoints where "status" -1 is a refusal and any other one is success.
bool acceptOrToast(const Reply& reply, float toastSeconds);
// For the endpoints where only "status" 1 is success and every reply has a "message".
bool succeededOrToast(const Reply& reply, float errorSeconds, float messageSeconds);
