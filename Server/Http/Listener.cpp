#include "Http/Listener.h"

#include <sys/socket.h>
#include <cerrno>

namespace server {
namespace {

// An idle connection holds a worker thread and delays stopping.
constexpr time_t kKeepAliveSeconds = 1;

}  // namespace

bool bindPort(httplib::Server& server, const std::string& host, int port) {
    // The default is SO_REUSEPORT, with which a second server would quietly share the port.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_address_family(AF_INET)
        .set_tcp_nodelay(true)
        .set_keep_alive_timeout(kKeepAliveSeconds)
        .set_payload_max_length(0);
    errno = EADDRNOTAVAIL;  // A name that does not resolve sets none.
    return server.bind_to_port(host, port);
}

Listener::Listener(httplib::Server& server)
    : server_(server), thread_([this] {
          server_.listen_after_bind();
          ended_ = true;
      }) {
    // A server that is not running yet would ignore `stop`.
    while (!server_.is_running() && !ended_) std::this_thread::yield();
}

Listener::~Listener() {
    server_.stop();
}

}  // namespace server
