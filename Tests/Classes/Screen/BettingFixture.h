#pragma once

#include <string>

#include "Base/TextFieldLayer.h"
#include "Screen/BettingScreen.h"
#include "Support/GameTest.h"

namespace test {

// A logged-in player and a match that is open for bets.
struct BettingFixture : GameTest {
    BettingFixture() {
        match->id = 1205;
        match->team1 = "Reds";
        match->team2 = "Blues";
        match->timeStart = "20:30\n01/02";
        match->rateEuro = "1.80|3.20|4.50";
        match->rateAsia = "0:0.75|1.91|1.99";
        match->rateScore = "2.25|1.85|2.05";
        phone.startLoggedIn();
    }

    // Leaves no request waiting.
    void openMatch(const std::string& money = "", const std::string& preview = comments(0, 1)) {
        phone.open(BettingScreen::create(match));
        server.expect("getmoneybet").reply(R"({"status":1,"money":")" + money + "\"}");
        server.expect("getcomments").reply(preview);
    }

    void tapAndWait(const std::string& text) {
        phone.tap(text);
        phone.settle();
    }

    void goBack() {
        phone.pressBack();
        phone.settle();
    }

    // Changes the field behind the back of the spinner.
    void overwriteField(const std::string& text) {
        for (Node* node : phone.visibleNodes()) {
            if (auto* field = dynamic_cast<TextFieldLayer*>(node)) return field->setString(text);
        }
        ADD_FAILURE() << "There is no field";
    }

    // A reply whose rows read "Ann: No. 1" and so on.
    static std::string comments(int count, int first = 1) {
        std::string entries;
        for (int number = first; number < first + count; ++number) {
            if (!entries.empty()) entries += ',';
            entries +=
                R"({"fbid":"","name":"Ann","content":"No. )" + std::to_string(number) + "\"}";
        }
        return R"({"status":1,"comments":[)" + entries + "]}";
    }

    Shared<MatchModel> match = MatchModel::create();
};

}  // namespace test
