#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    // 0 when no whole reply came: no connection, a time-out, a bad certificate, too large a body.
    int status = 0;
    std::string body;
    // The address that answered, after redirects.
    std::string url;

    bool isOk() const { return status == 200; }
};

// The shared HTTP client. Call it on the main thread. Requests run side by side, and every one
// gets exactly one reply, later and on the main thread, unless the client is destroyed first.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;
    virtual void get(const std::string& url, Callback onReply) = 0;

    // Both hold for every request sent from then on.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds readTimeout = std::chrono::seconds(60);
};

}  // namespace engine
