#pragma once

#include "Backend/RemoteLink.h"
#include "Backend/SdlWindow.h"
#include "Scene/Director.h"
#include "Services/CurlHttp.h"

namespace engine {

// Lets another program play: it sees what a player sees, and its moves take the way of real input.
// No frame passes without its word, so however slow it is, it misses nothing. Main thread only.
class RemoteControl {
public:
    RemoteControl(remote::Link link, Director& director, SdlWindow& window, const CurlHttp& http)
        : link_(std::move(link)), director_(director), window_(window), http_(http) {}

    // Before each frame: sends the view and waits for the move. The run ends when the link does.
    void takeTurn();

private:
    remote::View view() const;
    void make(const remote::Move& move);
    void photograph(const std::string& path);

    remote::Link link_;
    Director& director_;
    SdlWindow& window_;
    const CurlHttp& http_;
};

}  // namespace engine
