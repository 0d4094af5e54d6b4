#pragma once

#include "Support/Device.h"

namespace test {

// A device that runs an empty scene, for trying nodes without the game.
class Stage : public Device {
public:
    explicit Stage(engine::Size pixels = {720, 1200}) {
        display.pixels = pixels;
        powerOn();
        director().setCanvasSize({720, 1200});
        director().runScene(engine::Node::create());
    }

    engine::Node& scene() { return *director().scene(); }
};

}  // namespace test
