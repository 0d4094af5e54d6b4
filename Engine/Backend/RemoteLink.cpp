/*
 * Carries views and moves as space-separated text, one packet for each. A send writes the fields
 * into a stream and hands the string to sendPacket; a receive takes one packet from receivePacket
 * and reads the fields back in the same order, so a writer and its reader must change together.
 */
#include "Backend/RemoteLink.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <iomanip>
#include <sstream>

namespace engine::remote {
namespace {

int openSocket(int flags) {
    // Sequenced packets keep their boundaries, so one receive yields one whole message without a
    // length in front.
    return ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | flags, 0);
}

// `attach` is connect or bind.
bool attachTo(const std::string& path, int socket, decltype(&::connect) attach) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // One byte must stay zero to end the path: with 108 bytes in sun_path, as on Linux, 107 is the
    // longest.
    if (path.size() >= sizeof address.sun_path) return false;
    std::ranges::copy(path, address.sun_path);
    return attach(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// Views and moves both consist of these.
template <class Kind>
void writeItem(std::ostream& out, Kind kind, Point point, const std::string& text) {
    out << ' ' << static_cast<int>(kind) << ' ' << point.x << ' ' << point.y << ' '
        << std::quoted(text);
}

template <class Kind>
std::istream& readItem(std::istream& in, Kind& kind, Point& point, std::string& text) {
    int number = 0;
    in >> number >> point.x >> point.y >> std::quoted(text);
    kind = static_cast<Kind>(number);
    return in;
}

}  // namespace

Link Link::connect(const std::string& path) {
    Link link(openSocket(0));
    return attachTo(path, link.socket_, ::connect) ? std::move(link) : Link();
}

Link Link::listen(const std::string& path) {
    // Non-blocking, so that accept returns a closed link at once when nobody is waiting; the
    // accepted socket does not inherit this and blocks.
    Link link(openSocket(SOCK_NONBLOCK));
    const bool listens = attachTo(path, link.socket_, ::bind) && ::listen(link.socket_, 1) == 0;
    return listens ? std::move(link) : Link();
}

Link Link::accept() const {
    return Link(accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC));
}

Link& Link::operator=(Link&& other) noexcept {
    // The old socket passes to `other`, whose destructor closes it.
    std::swap(socket_, other.socket_);
    return *this;
}

Link::~Link() {
    if (isOpen()) close(socket_);
}

bool Link::hasNews() const {
    // poll skips a negative descriptor, so a closed link has no news; a hang-up counts as news.
    pollfd watched{socket_, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
}

bool Link::send(const View& view) const {
    std::ostringstream out;
    out << view.requestCount << ' ' << view.isLoading;
    for (const Sight& sight : view.sights) {
        writeItem(out, sight.kind, sight.centre, sight.content);
        out << ' ' << sight.size.width << ' ' << sight.size.height << ' ' << sight.opacity << ' '
            << sight.isReachable;
    }
    return sendPacket(out.str());
}

bool Link::send(const Move& move) const {
    std::ostringstream out;
    writeItem(out, move.kind, move.point, move.text);
    return sendPacket(out.str());
}

std::optional<View> Link::receiveView() const {
    std::istringstream in(receivePacket());
    View view;
    if (!(in >> view.requestCount >> view.isLoading)) return std::nullopt;
    // No count is sent: the loop ends when a read fails at the end of the packet.
    for (Sight sight; readItem(in, sight.kind, sight.centre, sight.content) >> sight.size.width >>
                      sight.size.height >> sight.opacity >> sight.isReachable;) {
        view.sights.push_back(sight);
    }
    return view;
}

std::optional<Move> Link::receiveMove() const {
    std::istringstream in(receivePacket());
    Move move;
    if (!readItem(in, move.kind, move.point, move.text)) return std::nullopt;
    return move;
}

bool Link::sendPacket(const std::string& packet) const {
    // Without MSG_NOSIGNAL, writing to a closed peer would by default end the process with
    // SIGPIPE.
    return TEMP_FAILURE_RETRY(::send(socket_, packet.data(), packet.size(), MSG_NOSIGNAL)) > 0;
}

std::string Link::receivePacket() const {
    // Peeking with no buffer gives the packet's full length and leaves it queued; zero means that
    // the other end has closed.
    const long size = TEMP_FAILURE_RETRY(recv(socket_, nullptr, 0, MSG_PEEK | MSG_TRUNC));
    if (size <= 0) return "";
    std::string packet(size, '\0');
    return recv(socket_, packet.data(), packet.size(), 0) == size ? packet : "";
}

}  // namespace engine::remote
