#pragma once

#include <functional>
#include <memory>

#include "Support/ScriptedHttp.h"

namespace test {

// Keeps the timing of the picture worker out of a run. That thread moves only when no download is
// under way, so the gate always holds one, if need be a decoy of its own. It ends a download only
// with another in the queue, and waits until that one has started.
class PictureGate {
public:
    explicit PictureGate(ScriptedHttp& http) : http_(http) {}

    // Right after the game has started.
    void close();
    // Has the download under way answered. False once the game's pictures have run out.
    bool letOneThrough(const std::function<void(const Request&)>& answer);

private:
    void queueDecoy();
    void holdNext();

    ScriptedHttp& http_;
    Request held_;
    // Alive for as long as the game keeps the latest decoy.
    std::weak_ptr<void> decoy_;
};

}  // namespace test
