#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Services/Http.h"

namespace test {

// A request that the test has taken up. Its reply is delivered before the call returns.
struct Request {
    void reply(const std::string& body, int status = 200) const;
    // No reply at all, as after a time-out.
    void fail() const { reply("", 0); }
    // The last segment of the path with the query: "getmatchs?leagueid=1&language=0".
    std::string query() const;
    std::string endpoint() const;
    // As it stands in the query; "" when it is absent.
    std::string parameter(const std::string& key) const;

    std::string url;
    engine::Http::Callback onReply;
};

// Requests wait until the test answers them.
class ScriptedHttp : public engine::Http {
public:
    void get(const std::string& url, Callback onReply) override;

    // Takes the oldest request with this address, this query() or this endpoint(); fails the test
    // when there is none.
    Request expect(const std::string& wanted);
    // From now on the endpoint is answered by itself, in the next frame.
    void always(const std::string& endpoint, const std::string& body) {
        standingReplies[endpoint] = body;
    }
    // The query() of each request that waits, oldest first.
    std::vector<std::string> pending() const;

    std::vector<Request> waiting;
    std::map<std::string, std::string> standingReplies;
};

}  // namespace test
