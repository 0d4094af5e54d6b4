#pragma once

#include <array>

#include "Base/TabPage.h"
#include "Base/WithList.h"

class MainScreen;

// The tournament tab: the league categories, and under them the fixtures, the offer of coins and
// the hot match, each while there is one. Its data lives in the main screen.
class CategoryLayer : public WithList<TabPage> {
public:
    static Shared<CategoryLayer> create(MainScreen* owner);
    explicit CategoryLayer(MainScreen* owner);

    void onCreateLayout() override;
    void onShowLayout() override;

    Size rowSize() override;
    long rowCount() override;
    void tableCellTouched(long index) override;

private:
    // From the top down. They are the touch targets too.
    enum SectionId { kFixtures, kEarn, kHot, kSectionCount };

    // A header over one row; both are children of the page.
    struct Section {
        bool isShown() const { return row->isVisible(); }
        void show(float top) const;
        void hide() const;

        Shared<Node> header;
        Shared<Node> row;
    };

    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
    void onPulled() override { loadLeagues(); }
    void onMenuClick(int target) override;

    void createLayEuro();
    void createLayAdv();
    void createLayHot();
    Node& addSection(SectionId id, Text caption);
    void updateAllLayer();
    void loadLeagues();
    void onReceiverData(const char* json);
    void claimDailyReward();
    void onReceiverDaily(const char* json);

    Weak<MainScreen> owner;
    std::array<Section, kSectionCount> sections;
};
