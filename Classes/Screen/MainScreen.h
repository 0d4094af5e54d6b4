#pragma once

#include <string>
#include <vector>

#include "Base/Baselayout.h"
#include "Base/GesturePageView.h"
#include "Base/TitledScreen.h"
#include "Model/CategoryModel.h"
#include "Model/FixturesModel.h"
#include "Model/FreeModel.h"
#include "Model/MatchModel.h"

// The home of a logged-in player: two or three tab pages between the title bar and the tab bar.
class MainScreen : public TitledScreen {
public:
    static Shared<MainScreen> create() { return make<MainScreen>(); }

    void enableControl() override;
    void disableControl() override;
    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    void onMenuClick(int target) override;

    // What the pages download. They go with the view, while this stays until the logout.
    Shared<FixturesModel> fixtures = FixturesModel::create();
    Shared<MatchModel> hotMatch = MatchModel::create();
    std::vector<Shared<CategoryModel>> categories;
    std::vector<Shared<FreeModel>> freeOffers;
    std::string freeCoinMessage;

private:
    void onBackClick() override;

    void createViewPager(Node& view);
    void createBannerTop(Node& view);
    void createBannerBottom(Node& view);
    void addPages();
    // Null when there is no such page.
    Baselayout* page(int index) const;
    void pageViewEvent();
    void updateTagSelect(int index);

    Weak<GesturePageView> pageView;
    Weak<Sprite> tabMarker;
    int currentTab = 0;
};
