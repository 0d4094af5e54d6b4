#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "RandomPlayer/Accountant.h"
#include "RandomPlayer/ModelActivity.h"
#include "RandomPlayer/ModelServer.h"
#include "RandomPlayer/PictureGate.h"
#include "Support/Phone.h"

namespace test {

// The running game with everything round it but the player. Whoever does something to the phone
// calls `catchUp` afterwards.
class World {
public:
    World(Dice& dice, bool isTraced);
    ~World() {
        backdrops_.clear();
        phone.kill();
    }

    // Hands on what the game has sent, and notes where it is. Starts a game that has quit again.
    void catchUp() { catchUp(player()); }
    void passFrames(int count);
    // On another phone screen, perhaps. In the same process, Java may still give the results of
    // the payments that the run handed over, and may give one just as the run ends.
    void restart(bool inSameProcess = false);

    // Each does nothing when nothing waits.
    void answerRequest();
    void answerPictures(int count);
    void giveJavaResult();
    void callFromJava() { activity_.callUnasked(); }
    // From now on, the calls that take a payment may throw, until they stop.
    void letPaymentCallsThrow();
    void stopPaymentCallsThrowing();

    // Lets replies and time run out.
    void comeToRest();
    // Logs in as everyone who is owed coins, with nothing going wrong, until nobody is.
    void settleDebts();

    // Adds a line to the story of the run, which is printed when traced.
    void tell(const std::string& line);
    // Equal for two runs with the same story.
    std::uint64_t digest() const { return digest_; }
    // The class of the top dialog, or else of the shown tab page or screen.
    std::string place() const;
    // Places and endpoints.
    const std::set<std::string>& reached() const { return reached_; }
    std::size_t creditedCount() const { return accountant_.creditedCount(); }
    int storeRecordsAtAnEarlierSale() const { return accountant_.storeRecordsAtAnEarlierSale(); }
    int storeRecordsAsShown() const { return accountant_.storeRecordsAsShown(); }
    const ModelActivity& java() const { return activity_; }

    Phone phone;
    bool writesFail = false;

private:
    static std::string player();
    void catchUp(const std::string& causedBy);
    void start();
    void keepBackdrops();
    // What the charge screen shows for the product of a purchase call, when it can be seen.
    void noteShownCoins(const std::string& call);

    Dice& dice_;
    bool isTraced_;
    Accountant accountant_;
    ModelServer server_{dice_, accountant_};
    ModelActivity activity_{dice_, accountant_, [this](const std::string& line) { tell(line); }};
    PictureGate pictures_{phone.server};
    std::set<std::string> reached_;
    std::string lastPlace_;
    std::map<const engine::Texture*, Shared<const engine::Texture>> backdrops_;
    std::uint64_t digest_ = 0;
};

}  // namespace test
