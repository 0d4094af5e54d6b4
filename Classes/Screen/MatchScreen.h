#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Model/MatchModel.h"
#include "Screen/BrowseScreen.h"

// The matches of one league. A tap on one that is still open leads to its odds.
class MatchScreen : public BrowseScreen {
public:
    static Shared<MatchScreen> create(int leagueId, std::string name) {
        return make<MatchScreen>(leagueId, std::move(name));
    }
    MatchScreen(int leagueId, std::string name) : leagueId(leagueId), leagueName(std::move(name)) {}

    Shared<BaseLayer> onCreateLayer() override { return createView(leagueName); }
    void onLayerCreated() override;

    Size rowSize() override;
    long rowCount() override { return std::ssize(matches); }
    void tableCellTouched(long index) override;

private:
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
    void onPulled() override { loadMatches(); }

    void loadMatches();
    void onReceiverData(const char* json);
    void showListOrEmptyLabel();

    int leagueId;
    std::string leagueName;
    bool isLoaded = false;
    std::vector<Shared<MatchModel>> matches;
};

// Hides the banner advertisement, which the betting screen has no room for, and opens that screen.
void openBettingScreen(const Shared<MatchModel>& match);
