/*
 * Runs HTTP transfers on one thread around a libcurl multi handle. start() queues a request under
 * the mutex and wakes the loop in run(), which turns queued requests into Transfers, lets libcurl
 * move them forward, reports those that ended and sleeps until there is network activity, a
 * wake-up or a time-out. While the loop runs, other threads touch the multi handle just to wake
 * it.
 */
#include "Services/HttpWorker.h"

#include <curl/curl.h>
#include <cstdlib>
#include <map>
#include <utility>

#include "Core/Format.h"
#include "Core/Log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kIdleWaitMilliseconds = 60'000;

// Addresses from a server or a page may hold blanks and accents, which a request line may not.
std::string escaped(const std::string& url) {
    std::string result;
    for (const unsigned char byte : url) {
        if (byte > ' ' && byte <= '~') {
            result += static_cast<char>(byte);
        } else {
            // A blank becomes %20, and a UTF-8 "é" becomes %C3%A9. A percent sign passes unchanged
            // above, so existing escapes are not escaped twice.
            result += format("%%%02X", byte);
        }
    }
    return result;
}

// All that the log may say of an address: the rest can hold a password.
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, escaped(url).c_str(), 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    std::string result = host ? host : "an unusable address";
    curl_free(host);
    return result;
}

// A proxy cannot reach this machine's own servers.
std::string hostsWithoutProxy() {
    const char* chosen = std::getenv("no_proxy");
    if (!chosen) chosen = std::getenv("NO_PROXY");
    const std::string hosts = chosen ? chosen : "";
    // The option set from this overrides the environment, so the user's own list is carried along.
    // libcurl takes "*" as a wildcard only when it stands alone, hence no additions to it.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

// One request, its easy handle and the body received so far. It must not move, since begin() gives
// libcurl its address, and it must be destroyed before the multi handle.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : multi_(multi), request_(std::move(request)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    CURL* handle() const { return easy_; }

    bool begin() {
        // libcurl counts this limit in whole seconds and takes 0 as no limit. Rounding up turns
        // 1500 ms into 2 and 1 ms into 1, not 0.
        const auto readSeconds = std::chrono::ceil<std::chrono::seconds>(request_.readTimeout);
        // This replaces the system's bundle, but not the folder that holds the same certificates.
        if (!request_.caFile.empty() && !set(CURLOPT_CAINFO, request_.caFile.c_str())) return false;
        // libcurl repeats a request when a reused connection breaks, and a GET may spend money.
        return set(CURLOPT_FORBID_REUSE, 1L) && set(CURLOPT_FRESH_CONNECT, 1L) &&
               set(CURLOPT_URL, escaped(request_.url).c_str()) &&
               set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
               set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str()) &&
               set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout.count())) &&
               set(CURLOPT_LOW_SPEED_LIMIT, 1L) &&
               set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(readSeconds.count())) &&
               set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_ACCEPT_ENCODING, "") &&
               set(CURLOPT_WRITEFUNCTION, &Transfer::receive) && set(CURLOPT_WRITEDATA, this) &&
               curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    }

    // Calls onDone once on either path. A reply such as 404 still counts as CURLE_OK here and is
    // passed on with its status and body.
    void finish(CURLcode result) {
        if (result != CURLE_OK) {
            const char* reason =
                result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
            logWarning("A request to " + hostOf(request_.url) + " failed: " + reason);
            request_.onDone({0, "", request_.url});
            return;
        }
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
        request_.onDone({static_cast<int>(status), std::move(body_), url ? url : request_.url});
    }

    // Without this, the end would wait for a name look-up that is still running.
    void abandon() { set(CURLOPT_QUICK_EXIT, 1L); }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value's type must be exactly what
    // the option reads: 1L, not 1.
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Returning less than `count` makes libcurl end the transfer with CURLE_WRITE_ERROR. With
        // a limit of 100 and 90 bytes held, 10 more are kept and 11 are refused. Compressed
        // replies are counted after unpacking.
        if (transfer.body_.size() + count > transfer.request_.maxBodyBytes) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    HttpRequest request_;
    std::string body_;
};

}  // namespace

struct HttpWorker::Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi() {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    CURLM* handle;
};

HttpWorker::HttpWorker()
    : multi_(std::make_unique<Multi>()),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

// The stop is requested before the wake-up, so the loop sees it on waking. As the last member,
// thread_ is then joined before the queue and the multi handle go.
HttpWorker::~HttpWorker() {
    thread_.request_stop();
    curl_multi_wakeup(multi_->handle);
}

void HttpWorker::start(HttpRequest request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    curl_multi_wakeup(multi_->handle);
}

std::vector<HttpRequest> HttpWorker::takeRequests() {
    const std::lock_guard lock(mutex_);
    // Takes the whole queue at once, so the transfers are set up without holding the lock.
    return std::exchange(requests_, {});
}

void HttpWorker::run(const std::stop_token& stop) {
    CURLM* multi = multi_->handle;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    while (!stop.stop_requested()) {
        for (HttpRequest& request : takeRequests()) {
            auto transfer = std::make_unique<Transfer>(multi, std::move(request));
            if (CURL* handle = transfer->handle(); transfer->begin()) {
                transfers.emplace(handle, std::move(transfer));
            } else {
                // A transfer that could not begin still gets its one reply, with status 0.
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            // The extracted entry lives to the end of this statement: finish() runs first, then
            // the Transfer is destroyed and leaves the multi handle. `message` is not valid after
            // that.
            transfers.extract(message->easy_handle).mapped()->finish(message->data.result);
        }
        // A wake-up sent before the poll begins still ends it at once, so a request queued during
        // the steps above does not wait out the time.
        curl_multi_poll(multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
    // These get no reply; the map then destroys them on this thread, while the multi handle still
    // exists.
    for (const auto& [handle, transfer] : transfers) transfer->abandon();
}

}  // namespace engine
