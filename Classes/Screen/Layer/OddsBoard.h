#pragma once

#include <array>
#include <string>

#include "Base/BaseButtonScale.h"
#include "Base/TapTracker.h"
#include "Model/MatchModel.h"
#include "Screen/Layer/Outcome.h"

// The three markets of a match, with a button for each outcome and the player's stake under it.
// It lays itself out in canvas coordinates, and leaves the touches to its screen.
class OddsBoard : public Node {
public:
    static Shared<OddsBoard> create(const MatchModel& match) { return make<OddsBoard>(match); }
    explicit OddsBoard(const MatchModel& match);

    // Each button, together with its stake label, becomes the target `firstTarget` + slot.
    void addTargets(TapTracker& targets, int firstTarget) const;
    std::string oddsText(int slot) const { return oddsButtons[slot]->getString(); }
    void showStakes(const Stakes& stakes);

private:
    std::array<Shared<BaseButtonScale>, kOutcomes.size()> oddsButtons;
    std::array<Shared<Label>, kOutcomes.size()> stakeLabels;
};
