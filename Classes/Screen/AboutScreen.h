#pragma once

#include "Base/TitledScreen.h"

// The rules of the three markets and of conduct. The banner advertisement shows while it is open.
class AboutScreen : public TitledScreen {
public:
    static Shared<AboutScreen> create() { return make<AboutScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;

private:
    static void createScrollView(Node& view);
    void onBackClick() override;
};
