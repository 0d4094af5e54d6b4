#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Services/Http.h"

namespace engine {

struct HttpRequest {
    std::string url;
    std::string caFile;
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds readTimeout;
    std::size_t maxBodyBytes;
    // Called once, on the worker's thread.
    std::function<void(HttpResponse)> onDone;
};

// The thread behind CurlHttp: it runs any number of transfers side by side and sleeps while there
// is none. Its end drops the unfinished ones.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void start(HttpRequest request);

private:
    struct Multi;

    void run(const std::stop_token& stop);
    std::vector<HttpRequest> takeRequests();

    std::unique_ptr<Multi> multi_;
    std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::jthread thread_;
};

}  // namespace engine
