/*
 * Lets CurlHttp talk to a local server that leaves "/silent" unanswered, and runs the replies'
 * callbacks with runPostedTasks() on the test's own thread.
 */
#include <gtest/gtest.h>

#include "Core/MainQueue.h"
#include "Services/CurlHttp.h"
#include "Support/Eventually.h"
#include "Support/LoopbackServer.h"

namespace test {
namespace {

using namespace engine;

std::optional<std::string> echoUnlessSilent(const std::string& target) {
    if (target == "/silent") return std::nullopt;
    return LoopbackServer::reply(200, target);
}

TEST(HttpHandOver, RepliesOvertakeAStalledRequestAndEachReachesItsCallbackOnTheMainThread) {
    constexpr int kRequests = 50;
    const LoopbackServer server(echoUnlessSilent);
    CurlHttp http;
    http.get(server.url("/silent"), [](const HttpResponse&) { ADD_FAILURE(); });

    int replies = 0;
    for (int i = 0; i < kRequests; ++i) {
        const std::string target = "/" + std::to_string(i);
        http.get(server.url(target),
                 [&, target, main = std::this_thread::get_id()](const HttpResponse& response) {
                     EXPECT_EQ(std::this_thread::get_id(), main);
                     EXPECT_EQ(response.body, target);
                     // Counts only once a second request, sent from inside the first one's
                     // callback, has been answered too.
                     http.get(server.url("/again"), [&](const HttpResponse&) { ++replies; });
                 });
    }
    EXPECT_TRUE(eventually([&] {
        runPostedTasks();
        return replies == kRequests;
    }));
}

TEST(HttpHandOver, TheClientsEndDropsTheCallbacksOfRequestsUnderWayAndOfRepliesInTheQueue) {
    const LoopbackServer server(echoUnlessSilent);
    const auto held = std::make_shared<int>();
    {
        CurlHttp http;
        const auto send = [&](const char* target) {
            const std::size_t before = server.targets().size();
            http.get(server.url(target), [held](const HttpResponse&) { ADD_FAILURE(); });
            // Waits until the server has the request, so that it is under way when the client
            // ends; nothing here runs posted tasks, so a reply can get no further than the queue.
            EXPECT_TRUE(eventually([&] { return server.targets().size() > before; }));
        };
        for (const char* target : {"/answered", "/silent", "/silent"}) send(target);
    }
    // One owner left means that the client has let go of the callbacks, each of which held a copy.
    EXPECT_EQ(held.use_count(), 1);
    runPostedTasks();
}

}  // namespace
}  // namespace test
