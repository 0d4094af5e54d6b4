#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace test {

// A real socket that answers HTTP requests with whatever bytes a test likes, sound or not.
class LoopbackServer {
public:
    // Runs on the server's thread. With nothing, the connection stays open and silent.
    using Script = std::function<std::optional<std::string>(const std::string& target)>;

    // Port 0 is any free one.
    explicit LoopbackServer(Script script, std::string host = "127.0.0.1", int port = 0);
    ~LoopbackServer();

    static std::string reply(int status, const std::string& body, const std::string& headers = "");

    std::string url(const std::string& target) const;
    // The paths and queries asked for so far.
    std::vector<std::string> targets() const;

private:
    void serve();

    Script script_;
    std::string host_;
    int port_ = 0;
    int socket_;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

}  // namespace test
