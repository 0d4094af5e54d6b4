/*
 * Runs the chapters in one fixed order on a single Player and holds the steps that several of them
 * share. The chapters build on each other, since the game's state and the count in coins_ carry
 * over from one to the next. The helpers act and look through the Player, and turn to the Rig for
 * what shows only in the console or in Java's calls.
 */
#include "Tour.h"

namespace tour {

void Tour::play() {
    signUp();
    claimDailyReward();
    readNotifications();
    studyHotMatch();
    betOnEveryOutcome();
    comment();
    browseLeagues();
    walkFixtures();
    editProfile();
    readStandings();
    tellFriends();
    buyCoins();
    watchVideo();
    installOffer();
    visitAsPracticePlayer();
    visitThroughSocialNetwork();
    returnWithNewPassword();
    // hasJavaCalled() knows just the game's current run, so the calls made by the chapters above
    // are checked ahead of restart().
    checkCallbacks();
    restart();
}

void Tour::openProfile() {
    player_.tap(Text::Profile);
    player_.scrollTo(Img::AvatarFrame, Way::Back);
}

void Tour::openProfileRow(Text row) {
    openProfile();
    player_.scrollTo(row);
    player_.tap(row);
}

void Tour::checkBalance() {
    openProfile();
    // With coins_ at 1500 this looks for "1.500,0", and plain words have to equal a sight's whole
    // content.
    player_.see(grouped(coins_) + ",0");
}

void Tour::checkCallbacks() {
    for (const char* method :
         {"DadadaduActivity.showHideKeyboard", "DadadaduActivity.requestUpdateGcm",
          "DadadaduActivity.onLoginFb", "DadadaduActivity.onInviteFriends",
          "AdsUtil.showFullDelegate", "GameHelper.onSendSms", "BillingHelper.onPurchase"}) {
        player_.await(std::string("Java to call ") + method,
                      [&] { return rig_.hasJavaCalled(method); });
    }
}

void Tour::awaitSimulated(const std::string& service) {
    player_.await(
        service, [&] { return rig_.console().find("Simulated: " + service) != std::string::npos; });
}

void Tour::pullToRefresh(const Thing& firstRow, const std::string& picture) {
    const Point row = player_.placeOf(firstRow);
    // Taken before the drag, because a request sent during it would otherwise be part of the
    // baseline and the wait below could miss it.
    const auto requestsBefore = player_.requestCount();
    player_.drag(row, row - Point{0, 300}, [&] {
        player_.see(Text::ReleaseToRefresh);
        if (!picture.empty()) player_.photograph(picture);
    });
    player_.await("the refresh", [&] { return player_.requestCount() > requestsBefore; });
    player_.settle();
    player_.see(firstRow);
}

void Tour::readNotice(const std::string& words, const std::string& picture) {
    const Thing notice = Thing::mention(words);
    player_.see(notice);
    if (!picture.empty()) player_.photograph(picture);
    // Matches by kind, so the label and its language do not matter.
    player_.tap(Thing::button());
}

void Tour::readToast(const Thing& toast, const std::string& picture) {
    player_.see(toast);
    player_.photograph(picture);
    player_.seeNo(toast);
}

std::string Tour::say(const char* english, const char* vietnamese) const {
    return player_.inOwnLanguage(english, vietnamese);
}

std::string Tour::grouped(std::int64_t coins) {
    std::string digits = std::to_string(coins);
    // Works from the right, so a new dot never shifts a position still to come: 1234567 becomes
    // "1234.567", then "1.234.567". The signed size lets short numbers end the loop at once, as
    // 999 starts at 0.
    for (long at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, '.');
    return digits;
}

}  // namespace tour
