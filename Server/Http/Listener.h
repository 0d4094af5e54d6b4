#pragma once

#include <httplib.h>
#include <atomic>
#include <string>
#include <thread>

namespace server {

// Takes a port for this process alone. False, with `errno` set, when it cannot be had.
bool bindPort(httplib::Server& server, const std::string& host, int port);

// Runs a bound server on threads of its own. Its end waits for the requests under way.
class Listener {
public:
    explicit Listener(httplib::Server& server);
    ~Listener();

private:
    httplib::Server& server_;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;
};

}  // namespace server
