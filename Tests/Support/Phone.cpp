/*
 * Starts and ends runs of the game on a simulated device. Each way of starting goes through
 * start(), then passes time until the splash is over. One shortcut fills in the account directly,
 * the other answers the login request. Both drop the Java calls made on the way, so that a test
 * sees its own.
 */
#include "Support/Phone.h"

#include <gtest/gtest.h>

#include "Base/Progress.h"
#include "Base/Toast.h"
#include "Payment/IAVN.h"
#include "Utils/SavedLogin.h"

namespace test {

void Phone::start() {
    program_ = engine::createProgram();
    powerOn();
    EXPECT_TRUE(program_->onLaunched());
}

void Phone::startLoggedIn() {
    start();
    application().isAutoLogin = false;
    advance(3);
    application().isLoggedIn = true;
    application().isShowFull = 1;
    application().moneyAds = 500;
    application().moneyDaily = 2000;
    application().racingTop = "Racing Top";
    account().id = kAccountId;
    account().username = "player1";
    account().money = 1000;
    account().shareId = "K7";
    account().isFacebookLogin = false;
    IAVN::getInstance()->onFinisSplash(std::to_string(kAccountId));
    java.takeCalls();
}

void Phone::startAtHome(const JsonMembers& changesToReply) {
    start();
    // Saved before time passes, so that it is there for the automatic login whose request is
    // answered below.
    savedLogin::saveOwnAccount({"player1", kPassword});
    advance(3);
    server.expect("loginnormal").reply(loginReply(changesToReply));
    advance(1);
    java.takeCalls();
}

void Phone::endApp() {
    powerOff();
    program_.reset();
}

void Phone::kill() {
    endApp();
    endProcess();
}

void Phone::restart() {
    endApp();
    start();
}

void Phone::open(const Shared<BaseScreen>& screen) {
    application().switchScreenWithAni(screen);
    advance(0.25);
}

bool Phone::showsSpinner() const {
    return Progress::isShowing();
}

SeenToast Phone::takeToast() {
    // A weak reference, because the toast is removed while time passes; its text and time are
    // copied first.
    const Weak<Toast> shown = application().childByTag<Toast>(Toast::kTag);
    if (!shown) return {};
    SeenToast seen{shown->toastText, shown->seconds};
    // Allows one second more than the toast's own time: one of 2 s has 3 s to go.
    for (double waited = 0; shown && waited < seen.seconds + 1; waited += kFrame) advance(kFrame);
    EXPECT_FALSE(shown) << "The toast did not go";
    return seen;
}

}  // namespace test
