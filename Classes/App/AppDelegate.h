#pragma once

#include "Scene/Program.h"

// Answers the engine's life-cycle notices.
class AppDelegate : public engine::Program {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;
};
