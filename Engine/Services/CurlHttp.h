#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Services/Http.h"

namespace engine {

class HttpWorker;

// HTTP on libcurl. The transfers run on one thread of its own, started by the first request. The
// callbacks never leave the main thread, so they may hold anything. Destroying the client breaks
// off what is under way, at once and without replies.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

    // The certificates in `caFile`, if one is named, are trusted besides the system's.
    explicit CurlHttp(std::string caFile = "");
    ~CurlHttp() override;

    void get(const std::string& url, Callback onReply) override;
    // Whether a request still waits for its reply.
    bool isBusy() const { return !waiting_->empty(); }
    std::uint64_t requestCount() const { return lastId_; }

private:
    using Callbacks = std::map<std::uint64_t, Callback>;

    std::string caFile_;
    std::uint64_t lastId_ = 0;
    std::shared_ptr<Callbacks> waiting_ = std::make_shared<Callbacks>();
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
