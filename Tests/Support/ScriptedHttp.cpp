/*
 * Holds the game's requests until the test answers them, with no network behind it. A request
 * whose endpoint has a standing reply is answered through the main queue; the others go into
 * `waiting`, from which expect() takes them. Replying runs the game's callback directly on the
 * caller's thread.
 */
#include "Support/ScriptedHttp.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <thread>

#include "Core/MainQueue.h"

namespace test {

void Request::reply(const std::string& body, int status) const {
    if (onReply) onReply({status, body, url});
}

std::string Request::query() const {
    return url.substr(url.rfind('/', url.find('?')) + 1);
}

std::string Request::endpoint() const {
    return query().substr(0, query().find('?'));
}

std::string Request::parameter(const std::string& key) const {
    // The leading "?" or "&" keeps "id" from matching "leagueid=". An absent one is npos, the
    // largest value, so min picks the one that was found.
    const std::size_t found = std::min(url.find("?" + key + "="), url.find("&" + key + "="));
    if (found == std::string::npos) return "";
    // The 2 stands for the separator and the "=".
    const std::size_t start = found + key.size() + 2;
    return url.substr(start, url.find('&', start) - start);
}

void ScriptedHttp::get(const std::string& url, Callback onReply) {
    Request request{url, std::move(onReply)};
    const auto standing = standingReplies.find(request.endpoint());
    if (standing == standingReplies.end()) {
        waiting.push_back(std::move(request));
    } else {
        // The body is copied now, so a later always() does not change this reply.
        engine::postToMain([request, body = standing->second] { request.reply(body); });
    }
}

Request ScriptedHttp::expect(const std::string& wanted) {
    // Picture downloads start on another thread, so a request may still be on its way here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto found = std::ranges::find_if(waiting, [&](const Request& request) {
            return request.url == wanted || request.query() == wanted ||
                   request.endpoint() == wanted;
        });
        if (found != waiting.end()) {
            // Taken out of the list before the test replies, so the callback is free to send new
            // requests.
            Request request = std::move(*found);
            waiting.erase(found);
            return request;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::runPostedTasks();
    }
    ADD_FAILURE() << "No request " << wanted << " among " << testing::PrintToString(pending());
    // Has no callback, so replying to it does nothing.
    return {};
}

std::vector<std::string> ScriptedHttp::pending() const {
    std::vector<std::string> queries;
    for (const Request& request : waiting) queries.push_back(request.query());
    return queries;
}

}  // namespace test
