#pragma once

#include <cstdint>
#include <string>

#include "Base/PopupDialog.h"
#include "Base/WithForm.h"
#include "Model/MatchModel.h"
#include "Screen/Layer/Outcome.h"

class BettingScreen;

// Asks how many coins go on one outcome, and places the bet. The balance and the screen's stake
// change only once the server has accepted; until then the dialog stays, with what was typed.
class DialogBet : public WithForm<PopupDialog> {
public:
    static Shared<DialogBet> create(Shared<MatchModel> match, const std::string& oddsText,
                                    Market betType, int betIndex, BettingScreen* screen);
    DialogBet(Shared<MatchModel> match, const std::string& oddsText, Market betType, int betIndex,
              BettingScreen* screen);

private:
    void createMatchHeader(Size frame);
    void addCaptioned(Text caption, const std::string& value, Colour colour, Point bottomCentre);

    void onBtClick(int button) override;
    void sendBet(const std::string& typed);
    void onReceiverData(const char* json, std::int64_t amount);
    // Asks for a rating after the first bet on a third match. The dialog is gone by then.
    static void onCloseDialog(std::int64_t matchId);

    Shared<MatchModel> match;
    Market betType;
    int betIndex;
    Weak<BettingScreen> bettingScreen;
    Shared<TextFieldLayer> amountField;
};
