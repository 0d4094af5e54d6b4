#pragma once

#include <cstdint>
#include <string>

#include "Player.h"

namespace tour {

// A new player's first day, on the local servers' seed data. Unless said otherwise, a chapter
// starts and ends on the main screen. The tour keeps its own account of the coins.
class Tour {
public:
    Tour(Player& player, const Rig& rig) : player_(player), rig_(rig) {}

    void play();

private:
    // Account.cpp
    void signUp();
    void readNotifications();
    void editProfile();
    void tellFriends();
    void visitAsPracticePlayer();
    void visitThroughSocialNetwork();
    // From the login screen, where the two visits end.
    void returnWithNewPassword();
    void restart();
    void logOut();

    // Matches.cpp
    void claimDailyReward();
    void studyHotMatch();
    void betOnEveryOutcome();
    void comment();
    void browseLeagues();
    void walkFixtures();
    void readStandings();
    void pageThroughHistory();
    void bet(const std::string& odds, std::int64_t stake);

    // Coins.cpp
    void buyCoins();
    void payByCard();
    void watchVideo();
    void installOffer();
    void receive(std::int64_t listedCoins, const std::string& picture = "");

    // Tour.cpp
    void openProfile();
    void openProfileRow(Text row);
    void checkBalance();
    void checkCallbacks();
    void awaitSimulated(const std::string& service);
    void pullToRefresh(const Thing& firstRow, const std::string& picture = "");
    // Waits for a notice with these words and closes it; a picture is taken when it is named.
    void readNotice(const std::string& words, const std::string& picture = "");
    void readToast(const Thing& toast, const std::string& picture);
    std::string say(const char* english, const char* vietnamese) const;
    // 1500 gives "1.500".
    static std::string grouped(std::int64_t coins);
    // What bought coins are worth in the seeded sale.
    static std::int64_t withSale(std::int64_t listedCoins);

    static constexpr const char* kName = "Bồ Câu 26";

    Player& player_;
    const Rig& rig_;
    std::int64_t coins_ = 0;
};

}  // namespace tour
