#pragma once

#include "Base/BaseScreen.h"

// The logo, for the first two seconds of a run.
class SplashScreen : public BaseScreen {
public:
    static Shared<SplashScreen> create() { return make<SplashScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;

private:
    static void finisSplash();
};
