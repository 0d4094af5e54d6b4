/*
 * Numbers each GET, keeps its callback in a map on the main thread and hands the transfer to the
 * worker. Just the number and a weak pointer to the map travel with it, and the reply, posted
 * back, finds its callback by number.
 */
#include "Services/CurlHttp.h"

#include <utility>

#include "Core/MainQueue.h"
#include "Services/HttpWorker.h"

namespace engine {

CurlHttp::CurlHttp(std::string caFile) : caFile_(std::move(caFile)) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const std::string& url, Callback onReply) {
    const std::uint64_t id = ++lastId_;
    waiting_->emplace(id, std::move(onReply));

    auto handOver = [id, waiting = std::weak_ptr(waiting_)](HttpResponse response) {
        postToMain([id, waiting, response = std::move(response)] {
            const auto callbacks = waiting.lock();
            // The map dies with the client, so a reply posted before that but run afterwards is
            // dropped.
            if (!callbacks) return;
            const auto entry = callbacks->extract(id);
            if (entry.mapped()) entry.mapped()(response);
        });
    };
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    worker_->start({url, caFile_, connectTimeout, readTimeout, kMaxBodyBytes, std::move(handOver)});
}

}  // namespace engine
