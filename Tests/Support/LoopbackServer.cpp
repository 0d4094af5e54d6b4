/*
 * Serves scripted bytes over a real socket from one thread of its own. The constructor listens
 * before it starts that thread, so a client can connect as soon as the object exists. Connections
 * are taken one at a time: the request's target is read and noted, then the script decides what is
 * sent. The destructor shuts the socket down, which ends the accept loop.
 */
#include "Support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace test {
namespace {

std::string readTarget(int connection) {
    std::string head;
    // Stops after the blank line that ends the head, or when the client closes; a body would stay
    // unread.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && ::read(connection, &byte, 1) == 1;) {
        head += byte;
    }
    std::string method;
    std::string target;
    std::istringstream(head) >> method >> target;
    return target;
}

}  // namespace

LoopbackServer::LoopbackServer(Script script, std::string host, int port)
    : script_(std::move(script)),
      host_(std::move(host)),
      socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{AF_INET, htons(port), {inet_addr(host_.c_str())}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int yes = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Asking for the socket's name puts the port that was really bound into `address`, which
    // matters when port 0 was given.
    if (::bind(socket_, generic, size) != 0 || ::listen(socket_, SOMAXCONN) != 0 ||
        ::getsockname(socket_, generic, &size) != 0) {
        std::perror("LoopbackServer");
        std::abort();
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(socket_, SHUT_RDWR);
    // Joined before the socket is closed, so that the thread never accepts on a descriptor number
    // that has been given to something else.
    thread_.join();
    ::close(socket_);
}

// Each line in `headers` must bring its own "\r\n", because the blank line follows directly.
std::string LoopbackServer::reply(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Scripted\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers +
           "\r\n" + body;
}

std::string LoopbackServer::url(const std::string& target) const {
    return "http://" + host_ + ':' + std::to_string(port_) + target;
}

std::vector<std::string> LoopbackServer::targets() const {
    const std::lock_guard lock(mutex_);
    return targets_;
}

void LoopbackServer::serve() {
    std::vector<int> silent;
    for (int connection; (connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::string target = readTarget(connection);
        {
            // Noted before the reply goes out, so a client that has its answer finds its target
            // listed. The lock ends before the script runs, which may thus call targets().
            const std::lock_guard lock(mutex_);
            targets_.push_back(target);
        }
        if (const auto bytes = script_(target)) {
            ::send(connection, bytes->data(), bytes->size(), MSG_NOSIGNAL);
            ::close(connection);
        } else {
            silent.push_back(connection);
        }
    }
    for (const int connection : silent) ::close(connection);
}

}  // namespace test
