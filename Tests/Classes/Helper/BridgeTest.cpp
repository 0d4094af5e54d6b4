#include "Helper/DeviceHelper.h"
#include "Helper/FBAndroid.h"
#include "Helper/FBHelper.h"
#include "Helper/FromJava.h"
#include "Helper/GameHelper.h"
#include "Helper/PFHelper.h"
#include "Support/GameTest.h"
#include "Utils/GameUtil.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One C++ entry point and what Java must see of it: the recorded call with its arguments, and the
// JNI descriptor, in which (Z)V takes a boolean and returns nothing.
struct Bridge {
    std::function<void()> send;
    std::string className;
    std::string call;
    std::string signature;
};

std::vector<Bridge> allBridges() {
    const std::string activity = "com/dadadadu/kickora/DadadaduActivity";
    const std::string helper = "com/games/helper/GameHelper";
    const std::string text = "Ljava/lang/String;";
    const std::string one = "(" + text + ")V";
    const std::string two = "(" + text + text + ")V";
    const std::string three = "(" + text + text + text + ")V";
    // Some rows are no plain pass-through: requestNotifyLogin and GameHelper::shareApp hand on no
    // arguments, shareScore adds "Kickora", and logEvtFb joins its list with |, so an empty list
    // arrives as an empty string.
    return {
        {GameUtil::shareApp, activity, "share()", "()V"},
        {GameUtil::rate, activity, "rate()", "()V"},
        {GameUtil::showAd, activity, "showAd()", "()V"},
        {GameUtil::finishApp, activity, "finishApp()", "()V"},
        {GameUtil::getHeiBanner, activity, "getHeiBanner()", "()I"},
        {[] { GameUtil::showAdvBannerAuto(false); }, activity, "showAdvBannerAuto(false)", "(Z)V"},
        {[] { GameUtil::openUrl("a"); }, activity, "openUrl(a)", one},
        {[] { GameUtil::encodeInput("a"); }, activity, "encodeInput(a)", "(" + text + ")" + text},
        {[] { GameUtil::logEvtFb("a", {}); }, activity, "trackEventFb(a, )", two},
        {[] {
             // An empty first entry keeps its place, which gives |b|c and not b|c.
             GameUtil::logEvtFb("a", {"", "b", "c"});
         },
         activity, "trackEventFb(a, |b|c)", two},
        {[] { GameUtil::showFanpage("a", "b"); }, activity, "showFanpage(a, b)", two},
        {[] { GameUtil::shareScore("a"); }, activity, "sharephoto(a, Kickora)", two},
        {GameUtil::showAdBanner, activity, "showAdBannerBottom()", "()V"},
        {GameUtil::hideBanner, activity, "hideBanner()", "()V"},
        {[] { GameUtil::requestNotifyLogin(1); }, activity, "createNotifyLogin()", "()V"},
        {DeviceHelper::getDeviceId, activity, "getDeviceId()", "()" + text},
        {FBAndroid::callLoginFacebook, activity, "getFBProfile()", "()V"},
        {[] { FBHelper::inviteFriends(nullptr); }, activity, "inviteFriends()", "()V"},
        {FBHelper::openFanpage, activity, "openFanpage()", "()V"},
        {FBAndroid::getScores, activity, "showLeaderboard()", "()V"},
        {[] { FBAndroid::submitScore(3); }, activity, "submitScore(3)", "(I)V"},
        {[] { GameHelper::sendSms("a", "b", nullptr); }, helper, "sendSms(a, b)", two},
        {[] { GameHelper::openWeb("a"); }, helper, "openWeb(a)", one},
        {[] { GameHelper::gotoStore("a"); }, helper, "gotoStore(a)", one},
        {GameHelper::rate, helper, "rate()", "()V"},
        {[] { GameHelper::callPhone("a"); }, helper, "callPhone(a)", one},
        {[] { GameHelper::shareApp("a", "b"); }, helper, "shareApp()", "()V"},
        {[] { PFHelper::shareText("a", "b"); }, activity, "shareText(a, b)", two},
        {[] { PFHelper::shareImage("a", "b", "c"); }, activity, "shareImage(a, b, c)", three},
        {[] { PFHelper::coppyText("a"); }, activity, "coppyText(a)", one},
        {[] { PFHelper::sendSms("a", "b"); }, activity, "sendSms(a, b)", two},
    };
}

struct Delegate : Counted, FBDelegate, FBInviteFriendDelegate, SendSMSDelegate {
    void onLoginFBFaild() override { heard.emplace_back("failed"); }
    void onLoginFBSuccess(const std::string& text1, const std::string& text2,
                          const std::string& text3, const std::string& text4) override {
        heard.push_back(text1 + text2 + text3 + text4);
    }
    // Replaces the list where the other callbacks append, so a test sees just the ids of the last
    // reply.
    void onInviteFriends(const std::vector<std::string>& newIds) override { heard = newIds; }
    void onSendSMS(int result) override { heard.push_back(std::to_string(result)); }

    std::vector<std::string> heard;
};

struct Bridges : GameTest {
    Bridges() {
        phone.start();
        // Drops calls made during the start, which would otherwise turn up in a test's first
        // check.
        java.takeCalls();
    }

    Shared<Delegate> delegate = make<Delegate>();
};

TEST_F(Bridges, EachCallsItsMethodAndLogsItOnlyWhenItIsMissing) {
    for (const Bridge& bridge : allBridges()) {
        const std::string method = bridge.call.substr(0, bridge.call.find('('));
        java.lookedUp.clear();
        java.missingMethods.clear();
        bridge.send();
        EXPECT_THAT(java.lookedUp, ElementsAre(bridge.className + "." + method + bridge.signature));
        EXPECT_THAT(java.takeCalls(), ElementsAre(bridge.call));

        java.missingMethods = {method};
        bridge.send();
        EXPECT_THAT(phone.takeWarnings(), ElementsAre("Can't not find static method " + method));

        java.missingMethods.clear();
        java.throwingMethods = {method};
        bridge.send();
        // A single entry also proves that the run with the missing method recorded no call, since
        // nothing has taken the calls in between.
        EXPECT_THAT(java.takeCalls(), ElementsAre(bridge.call));
        EXPECT_THAT(phone.takeWarnings(), IsEmpty()) << "Java has logged the exception";
        java.throwingMethods.clear();
    }
}

TEST_F(Bridges, AMissingMethodGivesNothingAndFailsASocialLoginAtOnce) {
    java.bannerHeight = 90;
    java.missingMethods = {"getHeiBanner", "encodeInput", "getFBProfile"};
    EXPECT_EQ(GameUtil::getHeiBanner(), 0);
    EXPECT_EQ(GameUtil::encodeInput("a"), "");
    // No frame is advanced: with the Java method missing no result will follow, so the failure has
    // to be reported from within this call.
    FBHelper::getFbProfile(delegate);
    EXPECT_THAT(delegate->heard, ElementsAre("failed"));
    EXPECT_EQ(phone.takeWarnings().size(), 3u);
}

TEST_F(Bridges, OnlyResult1IsASocialLoginAndALateOneIsDropped) {
    FBHelper::getFbProfile(nullptr);
    EXPECT_THAT(java.takeCalls(), IsEmpty());

    FBHelper::getFbProfile(delegate);
    // The results are queued, so the delegate hears nothing until the frame below, and then all
    // three in the order sent.
    for (const int result : {0, 1, 2}) fromJava::onLoginFb(result, "a", "b", "c", "d");
    EXPECT_THAT(delegate->heard, IsEmpty());
    phone.advance(Phone::kFrame);
    EXPECT_THAT(delegate->heard, ElementsAre("failed", "abcd", "failed"));

    fromJava::onLoginFb(1, "a", "b", "c", "d");
    // Lets go of the delegate while its result is still queued. No expectation follows; the frame
    // just has to run through without reaching for the delegate.
    delegate = nullptr;
    phone.advance(Phone::kFrame);
}

TEST_F(Bridges, InvitedIdsAreComparedWholeAndKeptOnlyForADelegate) {
    phone.settings.setText("listidfbinvited", "112,b");
    // No delegate has asked, so x must not be stored; the text at the end shows that it was not.
    FBHelper::onInviteFriends("x");

    FBHelper::inviteFriends(delegate);
    // 12 is new although the stored 112 contains it. b and 112 are known, the empty entry is
    // skipped and the repeated 12 counts once, so 12 and c are reported and appended.
    fromJava::onInviteFriends("12|b||112|c|12");
    phone.advance(Phone::kFrame);
    EXPECT_THAT(delegate->heard, ElementsAre("12", "c"));
    EXPECT_EQ(phone.settings.text("listidfbinvited"), "112,b,12,c");
}

TEST_F(Bridges, AnSmsResultGoesToWhoeverSentTheLastOne) {
    // Nobody has sent an SMS yet, so this result has no receiver and must pass without effect.
    GameHelper::onSendSms(1);
    const auto earlier = make<Delegate>();
    GameHelper::sendSms("8000", "first", earlier.get());
    GameHelper::sendSms("8000", "second", delegate.get());
    fromJava::onSendSms(2);
    phone.advance(Phone::kFrame);
    EXPECT_THAT(earlier->heard, IsEmpty());
    EXPECT_THAT(delegate->heard, ElementsAre("2"));
}

}  // namespace
}  // namespace test
