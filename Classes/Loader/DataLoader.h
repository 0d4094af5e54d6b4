#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "Core/Counted.h"
#include "Services/Http.h"

class Progress;

// One GET request, which can be neither cancelled nor repeated. All callbacks may be empty, and run
// on the main thread. Success is HTTP status 200 with a body; everything else is an error.
class DataLoader {
public:
    using Callback = std::function<void()>;
    using ReplyCallback = std::function<void(const char* json)>;

    static constexpr std::chrono::seconds kConnectTimeout{15};

    // For callers that last as long as the run.
    static void loadData(const std::string& url, Callback onStart, Callback onError,
                         ReplyCallback onSuccess);
    // No callback runs once `owner` is gone. A spinner that onStart showed goes with the reply even
    // then.
    static void loadData(const engine::Counted* owner, const std::string& url, Callback onStart,
                         Callback onError, ReplyCallback onSuccess);

private:
    DataLoader(Callback onStart, Callback onError, ReplyCallback onSuccess);

    void startDownload(const std::string& url);
    void onHttpRequestCompleted(const engine::HttpResponse& response) const;

    Callback onStart;
    Callback onError;
    ReplyCallback onSuccess;
    engine::Weak<Progress> ownSpinner;
};
