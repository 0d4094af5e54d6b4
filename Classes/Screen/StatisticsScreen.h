#pragma once

#include <array>
#include <cstdint>

#include "Base/TitledScreen.h"

// How the player's settled bets have ended.
class StatisticsScreen : public TitledScreen {
public:
    static Shared<StatisticsScreen> create() { return make<StatisticsScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;

private:
    struct Record {
        int win = 0;
        int draw = 0;
        int lost = 0;

        std::int64_t total() const { return std::int64_t{win} + draw + lost; }
    };

    void createStatistics(Node& view);
    void onReceiverData(const char* json);
    void showRecord();

    Record record;
    Weak<Label> totalLabel;
    std::array<Weak<Label>, 3> countLabels;
};
