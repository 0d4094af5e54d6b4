/*
 * Plays the game by weighted chance, with its choices drawn from one seeded dice_. play() repeats
 * one step: chooseEvent() picks an event, it happens, the world catches up, and a little time and
 * perhaps a reply follow. An errand lasts over many events, and goOnWithErrand() takes one step of
 * it at a time, judging by the screen it finds. The world shares the dice, so one draw more or
 * less changes what a seed plays from there on.
 */
#include "RandomPlayer/RandomPlayer.h"

#include <gtest/gtest.h>

#include "Base/Dialog2Action.h"
#include "Payment/StorePurchases.h"
#include "RandomPlayer/Invariants.h"
#include "Res/Res.h"
#include "Screen/ChargeScreen.h"
#include "Screen/CommentScreen.h"
#include "Screen/CredentialsScreen.h"
#include "Screen/LoginScreen.h"
#include "Screen/MainScreen.h"
#include "Utils/Settings.h"

namespace test {

RandomPlayer::RandomPlayer(std::uint64_t seed, bool isTraced)
    : dice_(seed), world_(dice_, isTraced) {
    // The events capture this, so a player must not be copied or moved.
    const Event kinds[] = {
        {"tap", 380, [this] { hands_.tap(); }},
        {"tap anywhere", 40, [this] { hands_.tapAnywhere(); }},
        {"double tap", 50, [this] { hands_.doubleTap(); }},
        {"drag", 45, [this] { hands_.drag(); }},
        {"fling", 45, [this] { hands_.fling(); }},
        {"wheel", 20, [this] { hands_.turnWheel(); }},
        {"one finger", 60, [this] { hands_.moveOneFinger(); }},
        {"back key", 50, [this] { hands_.pressBack(); }},
        {"typing", 40, [this] { hands_.type(); }},
        {"filling in", 60, [this] { hands_.fillInForm(); }},
        {"keyboard notice", 25, [this] { hands_.showOrHideKeyboard(); }},
        {"call from Java", 50, [this] { world_.callFromJava(); }},
        {"throwing Java", 8, [this] { throwFor(dice_.between(5, 60)); }},
        {"paying", 6, [this] { setOut(Errand::kPaying); }},
        {"handing over", 6, [this] { setOut(Errand::kHandingOver); }},
        {"pictures", 50, [this] { world_.answerPictures(dice_.between(1, 8)); }},
        {"background", 10, [this] { visitBackground(); }},
        {"clock jump", 15, [this] { jumpClock(); }},
        {"storage", 10, [this] { world_.writesFail = dice_.oneIn(4); }},
        {"frame", 25, [this] { invariants::checkFrame(world_.phone); }},
        {"rest", 24, [this] { rest(); }},
        {"restart", 1, [this] { restart(); }},
    };
    // An event goes in as many times as it weighs, and an even pick does the rest. The weights add
    // up to 1020, so a tap makes up about 37 in 100 of the picks from this table, and a restart
    // one in 1020.
    for (const Event& kind : kinds) events_.insert(events_.end(), kind.weight, kind);
}

void RandomPlayer::play(long events) {
    // A failure ends the run at once, so the story stops with the event that failed.
    for (; events > 0 && !testing::Test::HasFailure(); --events) playOneEvent();
}

void RandomPlayer::finish() {
    if (testing::Test::HasFailure()) return;
    rest();
    world_.settleDebts();
}

const RandomPlayer::Event& RandomPlayer::chooseEvent() {
    const Phone& phone = world_.phone;
    const bool isOnForm = phone.screen<ChargeScreen>() || phone.screen<CredentialsScreen>() ||
                          phone.screen<CommentScreen>();
    if (errand_ != Errand::kNone && dice_.oneIn(2)) return goingOn_;
    // So that the results of different buyers overlap, and reach the next run.
    if (world_.java().owesStoreResult()) {
        if (errand_ == Errand::kNone && dice_.oneIn(30)) return handingOver_;
        if (dice_.oneIn(300)) return restarting_;
    }
    if (isOnForm && !phone.dialog() && dice_.oneIn(2)) return submitting_;
    const bool isAskedToQuit =
        phone.dialog<Dialog2Action>() && phone.shows(Res::getString(Text::QuitQuestion));
    // Stays in two cases of three; the third is left to a pick from the table.
    return isAskedToQuit && !dice_.oneIn(3) ? staying_ : dice_.among(events_);
}

void RandomPlayer::playOneEvent() {
    const Event& event = chooseEvent();
    const std::string title =
        "Event " + std::to_string(++eventCount_) + ": " + event.name + " on " + world_.place();
    SCOPED_TRACE(title);
    world_.tell(title);
    event.happen();
    world_.catchUp();
    goOnMeanwhile();
    // The event that calls throwFor() is counted too: with 5, calls go on throwing until the
    // fourth event after it has ended.
    if (eventsThrowing_ > 0 && --eventsThrowing_ == 0) world_.stopPaymentCallsThrowing();
}

void RandomPlayer::throwFor(int events) {
    eventsThrowing_ = events;
    world_.letPaymentCallsThrow();
}

// Mostly too little time for a slide to end, and too few replies for every request.
void RandomPlayer::goOnMeanwhile() {
    if (dice_.oneIn(2)) world_.answerRequest();
    if (dice_.oneIn(3)) world_.giveJavaResult();
    // That is 3.5 frames on average, and none at all in a quarter of the cases.
    world_.passFrames(dice_.oneOf({0, 0, 1, 1, 2, 4, 8, 12}));
}

void RandomPlayer::submitForm() {
    hands_.fillInForm();
    hands_.tapInPage();
}

void RandomPlayer::setOut(Errand errand) {
    // An errand under way is replaced, and its logout forgotten.
    errand_ = errand;
    hasLoggedOut_ = false;
    goOnWithErrand();
}

// One step: back to the main screen, to the profile page, and then to the charge screen and a
// package, or to the logout and the login of whoever takes the phone.
void RandomPlayer::goOnWithErrand() {
    const Phone& phone = world_.phone;
    const bool isPaying = errand_ == Errand::kPaying;
    // Comes first, because a dialog lies over whatever screen is asked about below.
    if (phone.dialog()) {
        hands_.pressBack();
        return;
    }
    if (phone.screen<LoginScreen>()) {
        hasLoggedOut_ = true;
        hands_.fillInForm();
        if (!hands_.tapOneOf({Res::getString(Text::Login)})) hands_.tapInPage();
    } else if (phone.screen<ChargeScreen>() && isPaying) {
        // While a store result is owed, mostly from the store, so that results of different
        // buyers cross.
        const bool fromStore = world_.java().owesStoreResult() && !dice_.oneIn(3);
        // From the store, the SMS prices are left out, so that no SMS is ordered in its place.
        std::vector<std::string> prices;
        if (!fromStore) prices = {"SMS 10K", "SMS 15K"};
        for (const StoreProduct& product : kStoreProducts) prices.emplace_back(product.price);
        if (hands_.tapOneOf(prices)) {
            // Ends the errand in half the cases; otherwise the next step tries to buy again.
            if (dice_.oneIn(2)) errand_ = Errand::kNone;
        } else if (fromStore && dice_.oneIn(2)) {
            // The store's tab shows no text.
            hands_.tapAt({470, 1003 - application().adBannerHeight - 237});
        } else {
            // Or a tab, perhaps.
            hands_.tapInPage();
        }
    } else if (world_.place() == "ProfileLayer") {
        const Text row = isPaying ? Text::Charge : Text::Logout;
        // The row may be further down the page, so the next step looks again.
        if (!hands_.tapOneOf({Res::getString(row)})) hands_.dragUp();
    } else if (phone.screen<MainScreen>()) {
        // Asked before the profile is tapped, since the main screen after a login means that the
        // handing over is done.
        if (hasLoggedOut_) {
            // Whoever has taken the phone may have done so to buy coins.
            errand_ = dice_.oneIn(4) ? Errand::kNone : Errand::kPaying;
            hasLoggedOut_ = false;
        } else if (!hands_.tapOneOf({Res::getString(Text::Profile)})) {
            hands_.tap();
        }
    } else {
        hands_.pressBack();
    }
}

void RandomPlayer::visitBackground() {
    hands_.liftAllFingers();
    world_.phone.toBackground();
    for (int rounds = dice_.between(0, 4); rounds > 0; --rounds) {
        if (dice_.oneIn(2)) world_.callFromJava();
        if (dice_.oneIn(3)) jumpClock();
        goOnMeanwhile();
    }
    world_.phone.toForeground();
}

void RandomPlayer::restart() {
    if (dice_.oneIn(2)) world_.phone.settings.values.erase(key::kLoginKind);
    world_.restart(dice_.oneIn(2));
}

void RandomPlayer::jumpClock() {
    const int longestMs = dice_.oneOf({20'000, 600'000, 7'200'000});
    // Goes back by at most a quarter of the longest jump: with 20'000, anything from 5 seconds
    // back to 20 seconds on.
    world_.phone.skip(dice_.between(-longestMs / 4, longestMs));
}

// The order counts: no finger is left down while the world comes to rest, and checkAtRest() needs
// a world at rest.
void RandomPlayer::rest() {
    hands_.liftAllFingers();
    world_.comeToRest();
    ++restCount_;
    invariants::checkAtRest(world_.phone);
    invariants::checkFrame(world_.phone);
    for (const std::string& text : world_.phone.texts()) world_.tell("  shows " + text);
}

}  // namespace test
