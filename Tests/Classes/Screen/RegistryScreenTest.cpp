#include "Screen/RegistryScreen.h"

#include "Helper/FBHelper.h"
#include "Screen/LoginScreen.h"
#include "Screen/MainScreen.h"
#include "Support/Forms.h"
#include "Support/GameTest.h"
#include "Utils/md5.h"

namespace test {
namespace {

using testing::IsEmpty;

const std::string kAccepted = R"({"status":1,"message":"Welcome"})";

struct Registration : GameTest {
    Registration() {
        phone.start();
        phone.advance(3);
    }

    void fillIn(const std::string& user, const std::string& password, const std::string& repeat) {
        phone.tap("Registry");
        phone.settle();
        phone.type("Username", user);
        phone.type("Password", password);
        phone.type("Re Password", repeat);
    }
};

TEST_F(Registration, TheFirstFailedCheckIsToastedAndNothingIsSent) {
    const std::array<std::string, 4> cases[] = {
        {"abcde", "abc", "x", "Username must be at least 6 characters."},
        {"abcdef", "abcde", "x", "Password must be at least 6 characters."},
        {"abcdef", "abcdef", "abcdeF", "Passwords do not match,"},
    };
    for (const auto& [user, password, repeat, complaint] : cases) {
        fillIn(user, password, repeat);
        phone.tap("Registry");
        EXPECT_EQ(phone.takeToast(), (SeenToast{complaint, 3}));
        phone.tap("Back");
        EXPECT_TRUE(phone.screen<LoginScreen>());
    }
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(Registration, ANewPlayerIsLoggedInWithWhatWasSentEvenAfterASocialLogin) {
    savedLogin::saveSocial();
    application().isAutoLogin = false;
    fillIn("new player", "secret1", "secret1");
    phone.tap("Registry");
    overwriteFields(phone, "something else");
    const std::string credentials = "username=new+player&password=" + md5("secret1");
    server
        .expect("register?" + credentials +
                "&deviceid=device1&platform=ANDROID&gcmid=&language=0&idads=")
        .reply(kAccepted);
    phone.settle();
    EXPECT_TRUE(phone.shows("Welcome"));

    phone.tap("Close");
    phone.advance(1);
    EXPECT_THAT(server.expect("loginnormal").query(), testing::HasSubstr(credentials));
}

TEST_F(Registration, FailuresKeepTheFormAndSaveNothing) {
    fillIn("player1", "secret1", "secret1");
    expectFailuresAreToasted(
        "register", [&] { phone.tap("Registry"); }, 2, 3);
    EXPECT_TRUE(phone.shows("player1"));
    EXPECT_THAT(phone.protectedStorage.values, IsEmpty());
}

TEST_F(Registration, TheBackKeyPassesTheSuccessMessageWithoutALogin) {
    application().isAutoLogin = false;
    fillIn("player1", "secret1", "secret1");
    phone.tap("Registry");
    server.expect("register").reply(kAccepted);
    phone.pressBack();
    EXPECT_TRUE(phone.screen<RegistryScreen>());

    phone.pressBack();
    phone.advance(1);
    EXPECT_TRUE(phone.screen<LoginScreen>());
    EXPECT_TRUE(phone.shows("player1"));
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(Registration, ClosingTheSuccessMessageLeavesTheMainScreenOfALateLogin) {
    FBHelper::getFbProfile(phone.screen<LoginScreen>());
    FBHelper::onLoginFb(0, "", "", "", "");
    fillIn("player1", "secret1", "secret1");
    phone.tap("Registry");
    server.expect("register").reply(kAccepted);
    FBHelper::onLoginFb(1, "", "token", "", "");
    server.expect("loginfb").reply(loginReply());
    phone.settle();
    server.expect("getleagues").reply(kNoLeagues);

    phone.tap("Close");
    phone.settle();
    EXPECT_TRUE(phone.screen<MainScreen>());
}

}  // namespace
}  // namespace test
