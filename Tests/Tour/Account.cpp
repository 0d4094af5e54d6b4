// The chapters about the player's account.

#include "Tour.h"

namespace tour {
namespace {

constexpr const char* kFirstPassword = "first&pass";
constexpr const char* kSecondPassword = "second pass";
constexpr const char* kPhone = "+84901234567";
constexpr std::int64_t kStartingCoins = 100'000;

// What a password field shows, one bullet for a byte, so the password has to be ASCII:
// "first&pass" gives ten.
std::string hidden(const std::string& password) {
    std::string bullets;
    for (std::size_t i = 0; i < password.size(); ++i) bullets += "•";
    return bullets;
}

}  // namespace

void Tour::signUp() {
    player_.startGame();
    player_.see(Img::Logo);
    player_.snap("splash");
    player_.tap(player_.inOwnLanguage(Img::EnglishFlag, Img::VietnameseFlag));
    player_.see(Text::Username);
    player_.photograph("login");

    player_.tap(Text::Register);
    player_.see(Text::RepeatPassword);
    player_.photograph("registration");
    player_.fill(Text::Username, kName);
    player_.fill(Text::Password, kFirstPassword);
    player_.fill(Text::RepeatPassword, kFirstPassword);
    player_.tap(Text::Register);
    // Starts the running balance that later chapters add to and take from, so they need signUp()
    // to come first.
    coins_ = kStartingCoins;
    readNotice(grouped(kStartingCoins), "registered");
    readNotice(say("Welcome to Kickora", "Chào mừng bạn đến"), "welcome");
}

void Tour::readNotifications() {
    const std::string opening = say("You are playing on a local", "Bạn đang chơi trên máy chủ");
    player_.tap(Img::NotifyIcon);
    player_.see(Thing::mention(opening));
    player_.photograph("notifications");
    player_.tap(Thing::mention(opening));
    player_.see(Text::Detail);
    readNotice(opening, "notification");
    player_.tap(Img::BackIcon);
}

void Tour::editProfile() {
    checkBalance();
    player_.photograph("profile");

    openProfileRow(Text::Phone);
    player_.see(Text::EnterPhone);
    player_.photograph("phone-number");
    player_.fill(Text::Phone, kPhone);
    player_.tap(Text::Ok);
    readNotice(say("has been saved", "Đã cập nhật"));
    player_.see(kPhone);

    openProfileRow(Text::ChangePassword);
    player_.see(Text::NewPassword);
    player_.photograph("change-password");
    // The fields are found by the captions they show while empty.
    player_.fill(Text::Password, kFirstPassword);
    player_.fill(Text::NewPassword, kSecondPassword);
    player_.fill(Text::RepeatPassword, kSecondPassword);
    player_.tap(Text::Ok);
    readNotice(say("has been changed", "Đã đổi mật khẩu"));
    player_.photograph("profile-menu");
}

void Tour::tellFriends() {
    openProfileRow(Text::Contact);
    // The page opens outside the game, where no sight can show it, so the rig is asked.
    player_.await("the fan page", [this] { return rig_.hasBrowserOpened("example.com/kickora"); });
    openProfileRow(Text::InviteFriend);
    openProfileRow(Text::Share);
    awaitSimulated("sharing the app");
}

void Tour::logOut() {
    openProfileRow(Text::Logout);
    player_.see(Text::Register);
}

void Tour::visitAsPracticePlayer() {
    logOut();
    // The form still holds the last login, so its fields are found by their content: the name, and
    // eleven bullets for the second password. editProfile() has to have run before.
    player_.fill(kName, "practice");
    player_.fill(hidden(kSecondPassword), "kickora");
    player_.tap(Text::Login);
    readNotice(say("Welcome to Kickora", "Chào mừng bạn đến"));
    // Needs an account with more than one page of bets.
    pageThroughHistory();
    openProfileRow(Text::Statistics);
    player_.see(Text::WinDrawLost);
    player_.photograph("statistics");
    player_.pressBack();
    logOut();
}

void Tour::visitThroughSocialNetwork() {
    // Left in the form by visitAsPracticePlayer(), which has to run before.
    player_.see("practice");
    player_.tap(Img::SocialIcon);
    player_.see(Thing::picture(picture::kSpinner));
    // settle() does not end while a spinner shows, so this picture needs snap() instead of
    // photograph().
    player_.snap("spinner");
    readNotice(say("Welcome to Kickora", "Chào mừng bạn đến"));
    player_.tap(Text::Profile);
    player_.see(Thing::roundPicture());
    // An account of its own with its own starting coins; coins_ stays as it is.
    player_.see(grouped(kStartingCoins) + ",0");
    player_.photograph("social-profile");
    logOut();
}

void Tour::returnWithNewPassword() {
    // Here the captions are looked for, so the form has to be empty.
    player_.fill(Text::Username, kName);
    player_.fill(Text::Password, kFirstPassword);
    player_.tap(Text::Login);
    readToast(Thing::mention(say("Wrong user name", "Sai tên đăng nhập")), "old-password");
    // A refused login leaves the password in the field, shown as ten bullets.
    player_.fill(hidden(kFirstPassword), kSecondPassword);
    player_.tap(Text::Login);
    player_.see(Text::HotMatch);
}

void Tour::restart() {
    player_.pressBack();
    player_.see(Text::QuitQuestion);
    player_.photograph("quit");
    player_.quitBy(Text::Ok);

    player_.startGame();
    player_.see(Text::HotMatch);
    checkBalance();
    // Name and phone number were entered in an earlier run, so the new process has to bring them
    // back.
    player_.see(kName);
    player_.see(kPhone);
    player_.photograph("after-restart");
    player_.pressBack();
    player_.quitBy(Text::Ok);
}

}  // namespace tour
