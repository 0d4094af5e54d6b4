#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Geometry.h"

// What passes between the game and a program that plays it, over a Unix socket. The two take turns:
// the game sends a View, the other side answers with a Move, and the game runs one frame. Places
// are in canvas coordinates.
namespace engine::remote {

struct Sight {
    enum class Kind { Text, ButtonText, Picture, RoundPicture, WebPage };

    Kind kind = Kind::Text;
    // The words, or the picture's file.
    std::string content;
    Point centre;
    Size size;
    int opacity = 0;
    bool isReachable = false;

    bool hasWords() const { return kind != Kind::Picture && kind != Kind::RoundPicture; }
    bool operator==(const Sight&) const = default;
};

struct View {
    // How many HTTP requests have been sent, and whether one is under way.
    std::uint64_t requestCount = 0;
    bool isLoading = false;
    // Back to front.
    std::vector<Sight> sights;

    bool operator==(const View&) const = default;
};

struct Move {
    enum class Kind { Wait, Press, Slide, Release, Back, Type, Erase, Photograph };

    Kind kind = Kind::Wait;
    Point point{};
    // What to type, or the PNG file to write.
    std::string text{};
};

// One end of the socket, which it owns. Failure, the other end's closing included, is a false or
// empty result.
class Link {
public:
    // The game's end.
    static Link connect(const std::string& path);
    // The player's end: `accept` on it gives a link that is open once the game has connected.
    static Link listen(const std::string& path);
    Link accept() const;

    Link() = default;
    Link(Link&& other) noexcept { *this = std::move(other); }
    Link& operator=(Link&& other) noexcept;
    ~Link();

    bool isOpen() const { return socket_ >= 0; }
    // Whether a receive would return at once.
    bool hasNews() const;

    bool send(const View& view) const;
    bool send(const Move& move) const;
    std::optional<View> receiveView() const;
    std::optional<Move> receiveMove() const;

private:
    explicit Link(int socket) : socket_(socket) {}

    bool sendPacket(const std::string& packet) const;
    std::string receivePacket() const;

    int socket_ = -1;
};

}  // namespace engine::remote
