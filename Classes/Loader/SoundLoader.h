#pragma once

#include <functional>
#include <string>

#include "Services/Http.h"

// One download of a sound into the sound folder, where it replaces the sound of the same number;
// a failure leaves that one as it was. All callbacks may be empty, and run on the main thread.
class SoundLoader {
public:
    using Callback = std::function<void()>;
    using PathCallback = std::function<void(const std::string& path)>;

    static void loadSound(const std::string& url, int number, const Callback& onStart,
                          Callback onError, PathCallback onSuccess);

private:
    SoundLoader(int number, Callback onError, PathCallback onSuccess);

    void onHttpRequestCompleted(const engine::HttpResponse& response) const;

    int number;
    Callback onError;
    PathCallback onSuccess;
};
