#pragma once

#include "Support/Device.h"

namespace test {

// A device that runs an empty scene, for trying nodes without the game.
class Stage : public Device {
public:
    explicit Stage(engine::Size pixels = {720, 1200}) {
        display.pixels = pixels;
        startRun();
    }

    engine::Node& scene() { return *director().scene(); }

    // The process goes on, and may start another run.
    void endRun() { powerOff(); }
    void startRun() {
        powerOn();
        director().setCanvasSize({720, 1200});
        director().runScene(engine::Node::create());
    }
};

}  // namespace test
