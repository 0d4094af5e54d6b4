/*
 * Plays the login screen on a simulated phone, with a server whose waiting requests are answered
 * by hand, and checks what is shown, sent and stored. A usual path is a launch, a filled form, a
 * tap on Login and a reply, which leads on to the main screen or to a toast or dialog. Stored
 * settings outlive a restart, so the order of saves, refused writes and launches inside a test
 * matters.
 */
#include "Screen/LoginScreen.h"

#include <algorithm>
#include <functional>

#include "Helper/FromJava.h"
#include "Res/Style.h"
#include "Screen/MainScreen.h"
#include "Support/GameTest.h"
#include "Utils/Settings.h"

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kDigestOfSecret1 = "e5e86212b9af265ceaa0d65f329d0f32";
const SeenToast kSocialFailure{"Connect with Facebook fail. Please try again.", 3};

struct Login : GameTest {
    // The main screen asks for the leagues after a login. A standing reply keeps that request away
    // from tests that look at pending requests or dialogs.
    Login() { server.always("getleagues", kNoLeagues); }

    // Leaves the form on screen: the first test below finds no text after 1.9 and the form after
    // 1.9 + 1.1 = 3.
    void launch() {
        phone.restart();
        phone.advance(3);
    }
    void fillIn(const std::string& user, const std::string& password) {
        phone.type("Username", user);
        phone.type("Password", password);
    }
    // Needs an empty form, since the fields are found by their placeholder texts. Values in
    // changes are raw JSON, so a text brings its own quotes, as in R"("No")", while 12.5 stands
    // bare.
    void logIn(const JsonMembers& changes = {}) {
        fillIn("player1", "secret1");
        phone.tap("Login");
        server.expect("loginnormal").reply(loginReply(changes));
    }
    // A result of 1 leads to a loginfb request and 0 to the failure toast. The ampersand in the
    // token has to reach the server as %26.
    void answerSocially(int result) {
        fromJava::onLoginFb(result, "55", "to&ken", "name", "mail");
        phone.advance(Phone::kFrame);
    }
};

TEST_F(Login, FirstRunLeadsFromTheSplashToAnEmptyFormAndQuitsOnlyWhenConfirmed) {
    phone.start();
    phone.advance(1.9);
    phone.pressBack();
    EXPECT_THAT(phone.texts(), IsEmpty());

    phone.advance(1.1);
    EXPECT_EQ(phone.centreOf(phone.pictures("login/logo.png").at(0)), (Point{360, 914}));
    EXPECT_NEAR(phone.centreOf(phone.label("Username")).x, 360, 1);
    EXPECT_NEAR(phone.centreOf(phone.label("Password")).x, 360, 1);
    EXPECT_THAT(server.pending(), IsEmpty());

    // Declining comes first because confirming ends the game. Only the second pass may reach
    // finishApp.
    for (const bool quits : {false, true}) {
        phone.pressBack();
        phone.settle();
        phone.tap(quits ? "OK" : "Back");
        EXPECT_EQ(phone.director().hasEnded(), quits);
        EXPECT_EQ(java.last("finishApp"), quits ? "finishApp()" : "");
    }
}

TEST_F(Login, AFlagSwitchesTheLanguageForGood) {
    launch();
    phone.tapPicture("login/vietnam.jpg");
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Tài khoản", "Mật khẩu", "Đăng nhập",
                                                      "Đăng ký", "  Login Facebook"}));
    EXPECT_EQ(phone.pictures("login/usa.jpg").at(0)->opacity(), 200);

    launch();
    EXPECT_TRUE(phone.shows("Đăng nhập"));
    phone.tapPicture("login/usa.jpg");
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Login", "Share", "Rate"}));
}

TEST_F(Login, OnlyTheIconsAreTargetsAndOnlyWhereTheTouchBegan) {
    phone.display.pixels = {540, 1170};
    launch();
    java.takeCalls();
    const Node* icon = phone.pictures("login/icon_fb.png").at(0);
    phone.tap(phone.centreOf(icon) + Point{0, icon->scaledSize().height / 2 + 3});
    for (const char* caption : {"  Login Facebook", "Share", "Rate"}) phone.tap(caption);
    // Pressed on one button and released on another, which must trigger neither. A Login tap on
    // this empty form would leave a toast about the short username.
    phone.drag(phone.centreOf(phone.label("Login")), phone.centreOf(phone.label("Registry")));
    EXPECT_EQ(phone.takeToast(), SeenToast{});

    phone.tapPicture("login/share.png");
    phone.tapPicture("login/rate.png");
    EXPECT_THAT(java.takeCalls(), testing::ElementsAre("share()", "rate()"));
}

TEST_F(Login, LengthsAreCheckedInBytesAndThePasswordLeavesAsADigest) {
    phone.settings.setText(key::kPushToken, "push1");
    launch();
    fillIn("a b&c", "secre");
    phone.tap("Login");
    EXPECT_EQ(phone.takeToast(), (SeenToast{"Username must be at least 6 characters.", 3}));

    launch();
    // Five characters as before, but ê takes two bytes in UTF-8, which makes six. The username now
    // passes and the five bytes of the password are refused instead.
    fillIn("ê b&c", "secre");
    phone.tap("Login");
    EXPECT_EQ(phone.takeToast(), (SeenToast{"Password must be at least 6 characters.", 3}));
    EXPECT_THAT(server.pending(), IsEmpty());

    // The password field is found by its masked text, one dot for each letter of secre. Typing
    // adds to it, so the field then holds secret1.
    phone.type("•••••", "t1");
    phone.tap("Login");
    server.expect("loginnormal?username=%C3%AA+b%26c&password=" + kDigestOfSecret1 +
                  "&deviceid=device1&version=3&platform=ANDROID&gcmid=push1&language=0&idads=");
}

TEST_F(Login, AcceptedLoginFillsTheAccountAndTheNextStartLogsInByItself) {
    launch();
    logIn({{"status", "0"},
           {"id", "5000000000"},
           {"money", "12.5"},
           {"phone", R"("0912345678")"},
           {"isshowdaily", "1"},
           {"saleoff", "150"},
           {"urlnews", R"("http://news.test")"},
           {"racingtop", "3"}});
    const app::Application& game = application();
    // 5000000000 does not fit in 32 bits, so an id narrowed on the way would show here.
    EXPECT_EQ(std::tie(account().id, account().money, account().phone, account().isFacebookLogin),
              std::tuple(5'000'000'000, 12.5, "0912345678", false));
    EXPECT_EQ(std::tuple(game.isShowDaily, game.moneyDaily, game.moneyAds, game.saleOff()),
              std::tuple(1, 2000, 500, 150));
    EXPECT_EQ(game.urlNews, "http://news.test");
    // The reply held the number 3 where a text is expected, so the default caption stays and the
    // login still goes through.
    EXPECT_EQ(game.racingTop, "Racing Top");
    EXPECT_EQ(game.lastFixDataTime, phone.clock.now);
    EXPECT_EQ(java.last("trackEventFb"),
              "trackEventFb(ChooseLanguage, UserId|5000000000|Language|en)");
    phone.advance(1);
    EXPECT_TRUE(phone.screen<MainScreen>());
    EXPECT_FALSE(phone.dialog());

    launch();
    const Request automatic = server.expect("loginnormal");
    EXPECT_EQ(automatic.parameter("username"), "player1");
    EXPECT_EQ(automatic.parameter("password"), kDigestOfSecret1);

    // The readable password may not reach the plain settings, the log or the screen. Protected
    // storage is left out of the check because it does keep the password, as later tests show
    // through savedLogin::credentials().
    EXPECT_THAT(testing::PrintToString(phone.settings.values), Not(HasSubstr("secret1")));
    EXPECT_THAT(phone.log, Not(Contains(HasSubstr("secret1"))));
    EXPECT_THAT(phone.texts(), Not(Contains("secret1")));
}

TEST_F(Login, APurchaseThatAnEarlierRunLeftUncreditedIsTakenUp) {
    // The standard reply logs in player 7, so the second entry is the one to be taken up, while
    // the first carries 8.
    phone.settings.setText(key::kUncreditedPurchases, "other,8,100,2;mine,7,500,2");
    launch();
    logIn();
    phone.advance(1);
    EXPECT_THAT(server.expect("chargemoney").query(), HasSubstr("mine"));
}

TEST_F(Login, WhatWasSentIsSavedThoughThePrefillOverwritesTheFieldsMeanwhile) {
    phone.start();
    savedLogin::saveOwnAccount({"earlier", "earlier-secret"});
    // With automatic login off, the saved account is only put into the fields. At 2.6 the form can
    // already be typed in but the prefill is still to come; settling lets it run after the request
    // has left.
    application().isAutoLogin = false;
    phone.advance(2.6);
    fillIn("player1", "secret1");
    phone.tap("Login");
    phone.settle();
    ASSERT_TRUE(phone.shows("earlier"));

    server.expect("loginnormal").reply(loginReply());
    // Saving must use what went out with the request. Reading the fields when the reply arrives
    // would store the name earlier for player1's login.
    EXPECT_EQ(savedLogin::credentials().user, "player1");
    EXPECT_EQ(savedLogin::credentials().password, "secret1");
}

TEST_F(Login, AnEarlierPlayerIsNotLoggedInWhenTheNewOneCouldNotBeSaved) {
    savedLogin::saveOwnAccount({"earlier", "earlier-secret"});
    savedLogin::saveSocial();
    phone.protectedStorage.allowsWrite = [](const auto&) { return false; };
    launch();
    answerSocially(0);
    logIn();
    EXPECT_TRUE(application().isLoggedIn);

    launch();
    // The new player could not be saved, so an automatic login here could only be into the account
    // of the earlier one.
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(Login, AFailedSaveLeavesNoSavedLoginThatNamesAnotherPlayer) {
    // Builds a write filter that refuses a whole batch if one of its keys is the failing one; with
    // an empty name any change is refused. A batch of two changes with kLoginKind among them is
    // turned down as a whole when kLoginKind is the failing key.
    const auto failsToWrite = [](const std::string& failing) {
        return [failing](const engine::Store::Changes& changes) {
            return std::ranges::none_of(changes, [&](const auto& change) {
                return failing.empty() || change.first == failing;
            });
        };
    };
    const struct {
        std::string what;
        MemoryStore* store;
        std::string failing;
        std::function<void()> save;
    } cases[] = {
        {"social login", &phone.settings, key::kLoginKind, [] { savedLogin::saveSocial(); }},
        {"own login", &phone.settings, key::kLoginKind,
         [] {
             savedLogin::saveOwnAccount({"player1", "secret1"});
         }},
        {"own login", &phone.protectedStorage, "",
         [] {
             savedLogin::saveOwnAccount({"player1", "secret1"});
         }},
        {"new password", &phone.protectedStorage, "", [] { savedLogin::savePassword("secret2"); }},
    };
    for (const auto& [what, store, failing, save] : cases) {
        SCOPED_TRACE(what + " failing in " + (store == &phone.settings ? "settings" : "storage"));
        phone.settings.values.clear();
        phone.protectedStorage.values.clear();
        savedLogin::saveOwnAccount({"earlier", "earlier-secret"});
        store->allowsWrite = failsToWrite(failing);
        save();
        store->allowsWrite = {};
        phone.takeWarnings();

        java.takeCalls();
        launch();
        // A waiting request would mean an automatic own login, and getFBProfile a social one.
        // After a save that failed halfway neither may start.
        EXPECT_THAT(server.pending(), IsEmpty());
        EXPECT_THAT(java.takeCalls(), Not(Contains("getFBProfile()")));
        EXPECT_TRUE(phone.shows("Password"));
    }
}

TEST_F(Login, FailuresAndIncompleteRepliesChangeNothing) {
    launch();
    fillIn("player1", "secret1");
    expectFailuresAreToasted(
        "loginnormal", [&] { phone.tap("Login"); }, 2, 3);

    // A refusal without a message gets the general error text. One whose urldownload is empty or
    // not a text counts as having no address and is merely toasted, unlike in the next test.
    const std::pair<JsonMembers, SeenToast> cases[] = {
        {{{"messageNotify", ""}}, {kErrorText, 2}},
        {{{"status", ""}}, {kErrorText, 2}},
        {{{"money", R"("1000")"}}, {kErrorText, 2}},
        {{{"status", "-1"}}, {kErrorText, 2}},
        {{{"status", "-1"}, {"message", R"("No")"}, {"urldownload", R"("")"}}, {"No", 3}},
        {{{"status", "-1"}, {"message", R"("No")"}, {"urldownload", "1"}}, {"No", 3}},
    };
    for (const auto& [changes, toast] : cases) {
        phone.tap("Login");
        server.expect("loginnormal").reply(loginReply(changes));
        EXPECT_EQ(phone.takeToast(), toast) << loginReply(changes);
    }
    EXPECT_FALSE(application().isLoggedIn);
    EXPECT_EQ(account().id, -1);
    EXPECT_EQ(savedLogin::kind(), savedLogin::kNone);
    EXPECT_THAT(phone.protectedStorage.values, IsEmpty());
}

TEST_F(Login, ARefusalWithAnAddressOffersTheNewVersion) {
    launch();
    logIn(
        {{"status", "-1"}, {"message", R"("Too old")"}, {"urldownload", R"("https://new.test")"}});
    phone.settle();
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Thông báo", "Too old"}));
    phone.tap("OK");
    EXPECT_EQ(java.last("openUrl"), "openUrl(https://new.test)");
}

TEST_F(Login, TheNoticeNeedsBothTextsAndOutlastsTheFirstTabsSpinner) {
    launch();
    logIn({{"titleNotify", R"("Hello")"}});
    phone.advance(1);
    EXPECT_FALSE(phone.dialog());

    // Without the saved login kind the next launch stops at the form, which logIn needs, instead
    // of logging in by itself. With the standing reply gone too, the leagues stay unanswered and
    // the spinner stays up.
    phone.settings.values.clear();
    server.standingReplies.clear();
    launch();
    logIn({{"titleNotify", R"("Hello")"}, {"messageNotify", R"("Welcome back")"}});
    phone.advance(1);
    // The first tab's spinner came before it.
    ASSERT_TRUE(phone.showsSpinner());
    const BaseDialog* notice = application().getTopDialog();
    EXPECT_EQ(notice->zOrder(), z::kLoginNotice);
    for (const auto& child : application().children()) {
        const auto* dialog = dynamic_cast<const BaseDialog*>(child.get());
        if (dialog && dialog != notice) {
            EXPECT_LT(dialog->zOrder(), notice->zOrder());
        }
    }
    server.expect("getleagues").reply(kNoLeagues);
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Hello", "Welcome back"}));
    phone.tap("Close");
    EXPECT_FALSE(phone.dialog());
}

TEST_F(Login, SocialLoginKeepsTheSavedCredentialsAndIgnoresASecondReply) {
    phone.protectedStorage.setText(key::kPassword, "secret1");
    launch();
    phone.tapPicture("login/icon_fb.png");
    phone.pressBack();
    EXPECT_TRUE(phone.showsSpinner());
    answerSocially(1);
    // A doubled callback sends a second loginfb request. Its reply, made out to player 8, arrives
    // when player 7 is already in and must change neither the account nor the screen.
    answerSocially(1);
    server
        .expect(
            "loginfb?token=to%26ken&version=3&deviceid=device1&platform=ANDROID&gcmid="
            "&language=0&idads=")
        .reply(loginReply());
    const auto* home = phone.screen<MainScreen>();
    server.expect("loginfb").reply(loginReply({{"id", "8"}}));
    EXPECT_EQ(application().getCurrentScreen(), home);
    EXPECT_EQ(account().id, 7);
    EXPECT_TRUE(account().isFacebookLogin);
    EXPECT_EQ(savedLogin::credentials().password, "secret1");

    java.takeCalls();
    launch();
    EXPECT_THAT(java.takeCalls(), Contains("getFBProfile()"));
    EXPECT_TRUE(phone.shows("Password"));
}

TEST_F(Login, ASocialLoginThatFailsOrCannotStartFreesTheScreen) {
    savedLogin::saveSocial();
    launch();
    answerSocially(0);
    EXPECT_FALSE(phone.showsSpinner());
    EXPECT_EQ(phone.takeToast(), kSocialFailure);

    // The call into Java cannot even begin, so no callback will come to end the spinner; the
    // screen has to free itself.
    java.missingMethods = {"getFBProfile"};
    launch();
    EXPECT_FALSE(phone.showsSpinner());
    EXPECT_EQ(phone.takeToast(), kSocialFailure);
    EXPECT_THAT(phone.takeWarnings(), testing::ElementsAre(HasSubstr("getFBProfile")));
}

}  // namespace
}  // namespace test
