/*
 * Tests the video that earns coins, from the request to the credit. Asking for a video makes a
 * recorded call into Java, report then plays Java's part by sending back a result, and after a
 * close the game asks the server to credit the player. A new video has to wait for that reply and
 * for a cool-down, which is measured on the phone's clock, so the tests skip time rather than
 * spend it.
 */
#include <thread>

#include "Adv/AdvHelper.h"
#include "Helper/FromJava.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kWait = "Please wait a moment before continuing to use this functionality.";
const std::string kNoVideo =
    "There are no advertisement to show. Please wait a moment and try again.";
// The 9 is there to be ignored: a credit takes the balance from 1000 to 1500.
const std::string kCredited = R"({"status":1,"message":"Well watched","money":9})";

struct RewardedVideo : GameTest {
    RewardedVideo() { phone.startLoggedIn(); }

    // The result comes in on another thread, as it may from Java. The join makes sure that it has
    // arrived, and the frame that follows lets the game act on it.
    void report(int result) {
        std::thread(fromJava::showFullDelegate, result).join();
        phone.advance(Device::kFrame);
    }

    // The credit request is returned unanswered, so that a test can choose the reply and what
    // happens before it.
    Request watch() {
        application().processClickAds();
        report(AdvHelper::kClosed);
        return server.expect("showadscomplete?id=7&language=0");
    }

    // The calls into Java that asking for a video makes.
    std::vector<std::string> ask() {
        java.takeCalls();
        application().processClickAds();
        return java.takeCalls();
    }
};

TEST_F(RewardedVideo, AWatchedVideoIsCreditedAndNoOtherStartsMeanwhile) {
    EXPECT_THAT(ask(), ElementsAre("showAdvVideo(0)"));
    // A loaded video is still under way, so the next request gets no further than a toast.
    report(AdvHelper::kLoaded);
    EXPECT_THAT(ask(), IsEmpty());
    EXPECT_EQ(phone.takeToast(), (SeenToast{kWait, 3}));

    report(AdvHelper::kClosed);
    EXPECT_THAT(java.calls, ElementsAre(testing::AllOf(HasSubstr("Watch Advertisement"),
                                                       testing::ContainsRegex("UserId.*7"))));
    // A minute is far more than the cool-down, so what blocks the next video is the credit that
    // has no reply yet.
    phone.skip(60'000);
    EXPECT_THAT(ask(), IsEmpty());
    server.expect("showadscomplete?id=7&language=0").reply(kCredited);
    phone.settle();
    EXPECT_TRUE(phone.shows("Well watched"));
    EXPECT_EQ(account().money, 1500);
    EXPECT_THAT(ask(), ElementsAre("showAdvVideo(1)"));
}

TEST_F(RewardedVideo, TheCoolDownRunsFromTheCloseAndForgivesItsLastSecond) {
    watch().reply(kCredited);
    // The values fit a wait of 18 seconds cut to whole ones: after 5.5 s there are 12.5 left,
    // shown as 12, and after 16.999 s there are 1.001 left, shown as 1. At 17 s exactly the next
    // video may start.
    for (const auto& [elapsed, seconds] : {std::pair{5'500, "12"}, {16'999, "1"}}) {
        phone.clock.now = application().lastAdTime + elapsed;
        EXPECT_THAT(ask(), IsEmpty());
        EXPECT_THAT(phone.takeToast().text, HasSubstr(std::string("wait ") + seconds + " seconds"));
    }
    phone.clock.now = application().lastAdTime + 17'000;
    EXPECT_THAT(ask(), ElementsAre("showAdvVideo(1)"));
}

TEST_F(RewardedVideo, AnUnwatchedVideoEndsWithoutACoolDownAndTheKindsTakeTurns) {
    const std::pair<int, SeenToast> cases[] = {
        {2, {kNoVideo, 3}},
        {4, {}},
        {5, {"An error occured when viewing the advertisement. Please try again.", 3}},
        {6, {kWait, 3}},
        {7, {"You have to see complete the advertisement is added money.", 3}},
    };
    // Five videos ask for the kinds 0, 1, 2, 0 and 1. None of them waits for the one before, which
    // shows that these results start no cool-down.
    int videos = 0;
    for (const auto& [result, toast] : cases) {
        EXPECT_THAT(ask(), ElementsAre("showAdvVideo(" + std::to_string(videos++ % 3) + ")"));
        report(result);
        EXPECT_EQ(phone.takeToast(), toast) << result;
    }
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(RewardedVideo, AFailedCreditAddsNothing) {
    const std::string error =
        "An error occurred while updating. Please try again this functionality.";
    // A status of 1 is not enough without a message. The "%s" checks that the server's text is
    // shown as it is and not taken for a format.
    const std::pair<const char*, std::string> cases[] = {
        {"", error}, {R"({"status":1})", error}, {R"({"status":0,"message":"%s no"})", "%s no"}};
    for (const auto& [body, text] : cases) {
        watch().reply(body);
        EXPECT_EQ(phone.takeToast(), (SeenToast{text, 3}));
        EXPECT_EQ(account().money, 1000);
        phone.skip(18'000);
    }
}

TEST_F(RewardedVideo, AMissingJavaMethodIsAFailureToLoad) {
    java.missingMethods = {"showAdvVideo"};
    application().processClickAds();
    EXPECT_THAT(phone.takeWarnings(), ElementsAre("Can't not find static method showFull"));
    EXPECT_EQ(phone.takeToast(), (SeenToast{kNoVideo, 3}));
    java.missingMethods.clear();
    // The failed call has used up its turn, so the next kind is 1 and not 0.
    EXPECT_THAT(ask(), ElementsAre("showAdvVideo(1)"));
}

TEST_F(RewardedVideo, CoinsGoToThePlayerWhoAskedAndShowForNoOther) {
    application().processClickAds();
    // The player changes while the video runs, yet the credit must still name player 7, and its
    // reply must leave the new player's balance alone.
    account().id = 8;
    report(AdvHelper::kClosed);
    server.expect("showadscomplete?id=7&language=0").reply(kCredited);

    account().id = Phone::kAccountId;
    phone.skip(18'000);
    const Request credit = watch();
    application().isLoggedIn = false;
    credit.reply(kCredited);

    EXPECT_EQ(account().money, 1000);
    EXPECT_EQ(phone.dialog(), nullptr);
    // The request has to end even when nobody gets the coins, or no further video could start.
    EXPECT_FALSE(application().isAdPending);
}

TEST_F(RewardedVideo, ResultsBeforeAnyRequestAndAfterQuittingAreDropped) {
    // Nobody has asked for a video yet, so this close must not lead to a credit.
    report(AdvHelper::kClosed);
    const Request credit = watch();
    application().finishApp();
    credit.reply(kCredited);
    report(AdvHelper::kClosed);
    EXPECT_THAT(server.pending(), IsEmpty());
}

}  // namespace
}  // namespace test
