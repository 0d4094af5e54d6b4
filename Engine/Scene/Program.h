#pragma once

#include <memory>

#include "Scene/Display.h"

namespace engine {

// What the engine runs. Every notice comes on the main thread.
class Program {
public:
    virtual ~Program() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;
    // False ends the run.
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

// The application-init hook. The game defines it; the engine calls it once a run, before anything
// else.
std::unique_ptr<Program> createProgram();

}  // namespace engine
