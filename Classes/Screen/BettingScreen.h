#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Base/TitledScreen.h"
#include "Model/MatchModel.h"
#include "Screen/Layer/CommentStrip.h"
#include "Screen/Layer/OddsBoard.h"

// One match: its teams, its odds with the player's stakes, and its first comments. The stakes
// outlast the view. Whoever opens the screen hides the banner advertisement.
class BettingScreen : public TitledScreen {
public:
    static Shared<BettingScreen> create(Shared<MatchModel> match) {
        return make<BettingScreen>(std::move(match));
    }
    explicit BettingScreen(Shared<MatchModel> match);

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;
    void onDestroy() override;
    void onMenuClick(int target) override;

    // Adds a bet that the server has accepted to the outcome's stake.
    void updateLayer(Market betType, int betIndex, std::int64_t amount);

private:
    enum Target {
        kHelp = kCorner,
        kFirstOutcome = kFirstTarget,
        kHomeLogo = kFirstOutcome + kOutcomes.size(),
        kAwayLogo,
        kMatchInfo,
        kWriteComment,
        kViewMore,
    };

    void createMatchLayer(Node& view);
    void createTeam(Node& header, Target logo, const std::string& name, const std::string& logoUrl,
                    float x);
    void createBetLayer(Node& view);
    void createListComment(Node& view);

    void onReceiverData(const char* json);
    void onReceiverComment(const char* json);
    // `money` is the stakes in slot order, joined by "|".
    void updateLayer(const std::string& money);
    void showStakes();
    void updateComment();
    void openStakeDialog(int slot);

    Shared<MatchModel> match;
    Stakes stakes{};
    // A reply has come, whatever it said.
    bool stakesLoaded = false;
    Weak<OddsBoard> oddsBoard;
    Weak<CommentStrip> commentStrip;
};
