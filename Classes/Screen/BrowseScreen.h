#pragma once

#include <string>

#include "Base/TitledScreen.h"
#include "Base/WithList.h"

// A list on the way to a bet. It shows the banner advertisement, and its title bar offers coins.
class BrowseScreen : public WithList<TitledScreen> {
public:
    void onLayerCreated() override;
    void onMenuClick(int target) override;

protected:
    Shared<BaseLayer> createView(const std::string& title);

    // Hidden at first.
    Weak<Label> emptyLabel;
};
