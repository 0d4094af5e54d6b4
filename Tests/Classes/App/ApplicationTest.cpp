/*
 * Runs the application on a simulated phone and checks what it keeps between runs, what it asks of
 * Java and what it sends to the server. A restart or a kill ends one run while the stored settings
 * carry over to the next, which is how the language, the device id and the push token are
 * followed. Requests wait in server until a test answers or fails them, so a test decides what
 * happens while one is open.
 */
#include "App/Application.h"

#include "Helper/FromJava.h"
#include "Loader/ImageLoader.h"
#include "Res/Res.h"
#include "Screen/SplashScreen.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using StartUp = GameTest;

TEST_F(StartUp, TheDeviceLanguageDecidesOnlyOnTheFirstStart) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"vi", 1, "Đóng"}, {"vn", 1, "Đóng"}, {"en", 0, "Close"}, {"fr", 0, "Close"}};
    for (const auto& [code, language, text] : cases) {
        SCOPED_TRACE(code);
        phone.settings.values.clear();
        phone.services.languageCode = code;
        phone.restart();
        EXPECT_EQ(phone.settings.integer("_select_language", -1), language);

        // The second start reports the opposite language and must still use the stored choice: a
        // phone first seen as "fr" stays at 0 although it now says "vi".
        phone.services.languageCode = language == 1 ? "en" : "vi";
        phone.restart();
        EXPECT_EQ(application().language, language);
        EXPECT_EQ(Res::getString(Text::Close), text);
    }
}

TEST_F(StartUp, TheDeviceIdIsAskedForUntilThereIsOne) {
    java.missingMethods = {"getDeviceId"};
    phone.start();
    EXPECT_EQ(application().deviceId, "");
    EXPECT_THAT(phone.takeWarnings(), ElementsAre("Can't not find static method getDeviceId"));

    java.missingMethods.clear();
    phone.restart();
    EXPECT_EQ(phone.settings.text("_device_id"), "device1");

    // Empties the record of calls, so that the empty result of last() below proves that this start
    // did not ask Java again.
    java.takeCalls();
    phone.restart();
    EXPECT_EQ(application().deviceId, "device1");
    EXPECT_EQ(java.last("getDeviceId"), "");
}

TEST_F(StartUp, TheScaleAndTheBannerFollowTheDisplayWhichIsOpenedWhenNeeded) {
    phone.display.pixels = {1080, 2400};
    java.bannerHeight = 150;
    phone.start();
    // The canvas is 720 by 1200 units: 1080 / 720 = 1.5 and 2400 / 1200 = 2. The banner's 150
    // pixels are divided by the vertical scale, which gives 75.
    EXPECT_EQ(application().viewScale, (Size{1.5f, 2}));
    EXPECT_EQ(application().adBannerHeight, 75);
    EXPECT_EQ(phone.display.title, "");

    phone.display.pixels = {};
    phone.restart();
    EXPECT_EQ(phone.display.title, "Coinvale");
    EXPECT_FLOAT_EQ(application().viewScale.height, 0.6f);
}

TEST_F(StartUp, InTheBackgroundTimeStandsStillAndTheKeyboardGoes) {
    phone.start();
    phone.display.isKeyboardShown = true;
    phone.toBackground();
    phone.advance(5);
    EXPECT_FALSE(phone.display.isKeyboardShown);
    EXPECT_EQ(phone.display.frames, 0);

    phone.toForeground();
    // The 5 seconds in the background must not count towards the splash screen's time, so it is
    // still up after 1.975 seconds here and goes one frame later.
    phone.advance(1.975);
    EXPECT_TRUE(phone.screen<SplashScreen>());
    phone.advance(Phone::kFrame);
    EXPECT_FALSE(phone.screen<SplashScreen>());
}

TEST_F(StartUp, QuittingFinishesTheActivityAndALateReplyDoesNoHarm) {
    phone.startLoggedIn();
    // Weak, so that the test does not itself keep the account alive and can see that finishApp()
    // lets go of it.
    const Weak<AccountModel> player = application().currentAccount;
    ImageLoader::loadImage(&application(), "http://logos.test/a", {}, {}, {});
    const Request download = server.expect("http://logos.test/a");
    application().finishApp();
    EXPECT_THAT(java.takeCalls(), ElementsAre("finishApp()"));
    EXPECT_FALSE(player);
    download.fail();
}

struct PushToken : GameTest {
    void receive(const std::string& token) {
        fromJava::requestUpdateGcm(token);
        phone.advance(0.2);
    }
    void nextRun() {
        phone.kill();
        phone.startLoggedIn();
        phone.advance(0.1);
    }
    void expectNoUpload() {
        phone.advance(1);
        EXPECT_THAT(server.pending(), Not(Contains(StartsWith("updategcm"))));
    }
};

TEST_F(PushToken, WaitsForTheLoginAndIsUploadedOnce) {
    phone.start();
    receive("a:b&c");
    // An empty token must not replace the one that is waiting: the upload below still carries
    // "a:b&c", with & written as %26 so that it does not end the parameter.
    receive("");
    expectNoUpload();

    application().isLoggedIn = true;
    phone.advance(0.1);
    server
        .expect(
            "http://game.test:7982/dadadadu/service/"
            "updategcm?deviceid=device1&gcmid=a:b%26c&platform=ANDROID")
        .reply(R"({"status":1})");
    nextRun();
    expectNoUpload();
    EXPECT_EQ(phone.settings.text("tmpdevice"), "a:b&c");
}

TEST_F(PushToken, AFailedUploadIsSilentAndIsTriedAgainInTheNextRun) {
    phone.startLoggedIn();
    receive("first");
    // None of these replies counts as success, not even a status of 1.0, so the token stays due.
    // The retry comes in the next run, not in this one.
    for (const char* body : {"", "{", R"({"status":1.0})", R"({"status":-1,"message":"No"})"}) {
        EXPECT_FALSE(phone.showsSpinner());
        server.expect("updategcm").reply(body);
        EXPECT_EQ(phone.takeToast(), SeenToast{});
        expectNoUpload();
        nextRun();
    }
    EXPECT_EQ(server.expect("updategcm").parameter("gcmid"), "first");
}

TEST_F(PushToken, OneThatComesDuringAnUploadIsNotLost) {
    phone.startLoggedIn();
    receive("first");
    // The reply below answers the request for "first" and must not mark this newer token as
    // uploaded.
    receive("second");
    server.expect("updategcm").reply(R"({"status":1})");
    expectNoUpload();
    nextRun();
    EXPECT_EQ(server.expect("updategcm").parameter("gcmid"), "second");
}

struct FixedData : GameTest {
    static constexpr std::int64_t kHalfAnHour = 1'800'000;

    FixedData() {
        phone.startLoggedIn();
        server.waiting.clear();
        application().lastFixDataTime = phone.clock.now;
    }
    void returnAfter(std::int64_t milliseconds) {
        phone.toBackground();
        phone.skip(milliseconds);
        phone.toForeground();
    }
};

TEST_F(FixedData, IsRefreshedOnAReturnAfterMoreThanHalfAnHourWhileLoggedIn) {
    // Exactly 1,800,000 ms is not yet enough, and this return must not restart the count: 1 ms
    // more makes 1,800,001 and sends the request.
    returnAfter(kHalfAnHour);
    EXPECT_THAT(server.pending(), IsEmpty());
    returnAfter(1);
    server.expect("updatefixdata?platform=ANDROID").reply(R"({"status":-1,"saleoff":150})");
    EXPECT_EQ(application().saleOff(), 150);

    application().isLoggedIn = false;
    returnAfter(2 * kHalfAnHour);
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(FixedData, AFailureSilentlyKeepsTheSaleAndWaitsAnotherHalfHour) {
    application().setSaleOff(120);
    // 4294967446 is 2^32 + 150 and would turn into 150 if cut to 32 bits; it must be refused like
    // the quoted number. A failed request also uses up the half hour, so a return 1 ms later sends
    // nothing.
    for (const char* body : {"", "{", "{}", R"({"saleoff":"150"})", R"({"saleoff":4294967446})"}) {
        returnAfter(kHalfAnHour + 1);
        server.expect("updatefixdata").reply(body);
        returnAfter(1);
        EXPECT_THAT(server.pending(), IsEmpty());
        EXPECT_EQ(application().saleOff(), 120);
        EXPECT_EQ(phone.takeToast(), SeenToast{});
    }
}

}  // namespace
}  // namespace test
