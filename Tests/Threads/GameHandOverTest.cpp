/*
 * Calls into the game from a second thread, and loads pictures through its background worker,
 * while the test's own thread drives the frames. The fixture starts a logged-in phone. What the
 * other threads hand over takes effect as a test advances the phone or steps its director, so the
 * tests poll for it with eventually().
 */
#include <numeric>
#include <thread>

#include "Helper/FBHelper.h"
#include "Helper/FromJava.h"
#include "Helper/GameHelper.h"
#include "Loader/ImageLoader.h"
#include "Loader/ManagerImageLoader.h"
#include "Support/Eventually.h"
#include "Support/GameTest.h"
#include "Support/Pictures.h"
#include "Utils/Settings.h"

namespace test {
namespace {

// Counts without a lock, so that a call on another thread is a race as well as a failure.
struct Receiver : BaseScreen, FBDelegate, FBInviteFriendDelegate, SendSMSDelegate {
    void onShowKeyboard(bool, float) override { count(); }
    void onLoginFBFaild() override { count(); }
    void onLoginFBSuccess(const std::string&, const std::string&, const std::string&,
                          const std::string&) override {
        count();
    }
    void onInviteFriends(const std::vector<std::string>&) override { count(); }
    void onSendSMS(int) override { count(); }

    void count() {
        EXPECT_EQ(std::this_thread::get_id(), main);
        ++calls;
    }

    // Taken when the object is built, so a Receiver has to be made on the thread that runs the
    // frames.
    std::thread::id main = std::this_thread::get_id();
    int calls = 0;
};

// Four of the five calls end in one count of a Receiver each; the last stores a push token, which
// marks how far the rounds have come.
void callBackFromJava(int round) {
    fromJava::showHideKeyboard(true, round);
    fromJava::onLoginFb(round % 2, "id", "token", "name", "mail");
    fromJava::onInviteFriends("1|2");
    fromJava::onSendSms(1);
    fromJava::requestUpdateGcm("token" + std::to_string(round));
}

struct GameHandOver : GameTest {
    GameHandOver() { phone.startLoggedIn(); }

    static std::string address(int index) { return "http://logos.test/" + std::to_string(index); }
    static void load(int index, const ImageLoader::NodeCallback& onSuccess = {}) {
        ImageLoader::loadImage(&application(), address(index), {}, onSuccess, {});
    }
};

TEST_F(GameHandOver, EveryCallbackOfAJavaThreadArrivesOnTheMainThread) {
    constexpr int kRounds = 200;
    const auto receiver = make<Receiver>();
    phone.open(receiver);
    FBHelper::getFbProfile(receiver);
    FBHelper::inviteFriends(receiver);
    GameHelper::sendSms("8000", "NAP", receiver.get());

    const std::jthread javaThread([] {
        for (int round = 1; round <= kRounds; ++round) callBackFromJava(round);
    });
    // token200 comes from the last call of the last round, so with the order kept the other calls
    // have arrived before it and the count is final: 4 * 200 = 800.
    EXPECT_TRUE(eventually([&] {
        phone.advance(Phone::kFrame);
        return phone.settings.text(key::kPushToken) == "token200";
    }));
    EXPECT_EQ(receiver->calls, 4 * kRounds);
}

TEST_F(GameHandOver, JavaMayGoOnCallingWhileTheAppEndsAndStartsAgain) {
    const std::jthread javaThread([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            fromJava::showHideKeyboard(false, 0);
            fromJava::requestUpdateGcm("late");
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    for (int run = 0; run < 5; ++run) {
        // The token of the run before would otherwise end the wait at once, without a call
        // reaching the restarted app.
        phone.settings.values.erase(key::kPushToken);
        phone.restart();
        EXPECT_TRUE(eventually([&] {
            phone.advance(Phone::kFrame);
            return phone.settings.text(key::kPushToken) == "late";
        }));
    }
}

TEST_F(GameHandOver, TheImageWorkerStartsOneDownloadAtATimeAndLosesNoWakeUp) {
    constexpr int kPictures = 100;
    const std::string png = pngOfSize(2, 2);
    std::vector<int> placed;
    for (int i = 0; i < kPictures; i += 2) {
        for (const int index : {i, i + 1}) {
            load(index, [&, index](Node*) { placed.push_back(index); });
        }
        const Request first = server.expect(address(i));
        EXPECT_THAT(server.pending(), testing::Not(testing::Contains(std::to_string(i + 1))));
        // This reply frees the worker for the second picture of the pair; had it missed the
        // wake-up, the next expect() would find no request.
        first.reply(png);
        server.expect(address(i + 1)).reply(png);
    }
    std::vector<int> inOrder(kPictures);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(placed, inOrder);
}

TEST_F(GameHandOver, TheImageWorkerSurvivesBeingClearedStoppedAndEndedAtAnyMoment) {
    // The divisors mix the disturbances: round 42 yields, clears the queue and destroys the
    // manager, round 49 only destroys it, round 50 yields and restarts.
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 3; ++i) load(i);
        if (round % 2 == 0) std::this_thread::yield();
        if (round % 3 == 0) ManagerImageLoader::getInstance()->clearQueue();
        if (round % 7 == 0) ManagerImageLoader::destroy();
        if (round % 50 == 0) phone.restart();
        phone.director().step(0);
        // The list is emptied before the requests fail, so that one added meanwhile does not
        // disturb the loop.
        for (const Request& request : std::exchange(server.waiting, {})) request.fail();
    }

    bool isPlaced = false;
    server.always("99", pngOfSize(2, 2));
    load(99, [&](Node*) { isPlaced = true; });
    EXPECT_TRUE(eventually([&] {
        phone.director().step(0);
        for (const Request& request : std::exchange(server.waiting, {})) request.fail();
        return isPlaced;
    }));
}

}  // namespace
}  // namespace test
