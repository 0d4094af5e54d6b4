/*
 * Tests how screens and dialogs are stacked, shown and closed. Probe screens and dialogs write
 * their callbacks into one list that belongs to the Navigation fixture, and a test drives them
 * through application() and the phone, then takes the list and compares its order. A screen and
 * its view have separate lives: a covered screen stays on the stack without a view and builds a
 * new one when it returns. The list must therefore outlive the screens, some of which last until
 * the phone is killed.
 */
#include "App/ApplicationManager.h"

#include <random>

#include "Helper/FromJava.h"
#include "Res/Style.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Writes down what happens to it; the back key closes it.
struct Probe : BaseScreen {
    Probe(std::string name, Events& events) : name(std::move(name)), events(events) {}

    void onCreate() override { note("created"); }
    Shared<BaseLayer> onCreateLayer() override {
        note("built");
        // The count belongs to one view, so it starts again with each that is built. A view that
        // is reported in place twice fails in onLayerCreated.
        timesInPlace = 0;
        return BaseLayer::create();
    }
    void onLayerCreated() override {
        BaseScreen::onLayerCreated();
        EXPECT_EQ(++timesInPlace, 1) << name;
        note("in place");
    }
    void onDesTroyLayer() override {
        BaseScreen::onDesTroyLayer();
        note("view gone");
    }
    void onDestroy() override {
        BaseScreen::onDestroy();
        note("destroyed");
    }
    void onUpdate(float /*dt*/) override { ++updates; }
    void onShowKeyboard(bool /*shown*/, float /*height*/) override { note("keyboard"); }
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    void onTouchEnded(const Touch& /*touch*/) override { note("tapped"); }
    void onKeyReleased(Key /*key*/) override { finish(); }

    void note(const char* event) { events.push_back(name + " " + event); }
    float x() const { return getLayer()->position().x; }

    std::string name;
    Events& events;
    int timesInPlace = 0;
    int updates = 0;
};

struct ProbeDialog : BaseDialog {
    ProbeDialog(std::string name, Events& events) : name(std::move(name)), events(events) {}

    void onTouchEnded(const Touch& /*touch*/) override { events.push_back(name + " tapped"); }
    void onShowKeyboard(bool, float) override { events.push_back(name + " keyboard"); }

    std::string name;
    Events& events;
};

struct Navigation : GameTest {
    Navigation() {
        phone.start();
        // The game's own first screen goes, so that home is at the bottom of the stack.
        application().finishCurrentScreen();
        phone.settle();
        home = probe("home");
        application().switchScreen(home);
        take();
    }
    // The screens write into `events` until the very end.
    ~Navigation() override { phone.kill(); }

    Shared<Probe> probe(const char* name) { return make<Probe>(name, events); }
    // Drops the events of the opening, so that a test sees only what comes after it.
    Shared<Probe> open(const char* name) {
        auto screen = probe(name);
        phone.open(screen);
        take();
        return screen;
    }
    // The pointer comes from the phone, which gives the dialog on top after the adding, and it
    // owns nothing.
    BaseDialog* addDialog(const char* name) {
        application().addDialog(make<ProbeDialog>(name, events));
        return phone.dialog();
    }
    Events take() { return std::exchange(events, {}); }
    // Earlier events are dropped first, so the result holds only what this tap has caused.
    Events tap() {
        take();
        phone.tap(kCanvas.centre());
        return take();
    }
    static bool isDimmed() { return application().childByTag(ApplicationManager::kOverlayTag); }

    Events events;
    Shared<Probe> home;
};

TEST_F(Navigation, WithoutASlideEverythingHappensAtOnce) {
    application().switchScreen(probe("a"));
    EXPECT_THAT(take(), ElementsAre("home view gone", "a created", "a built", "a in place"));
    // A weak reference, so that the test does not itself keep the screen alive; it must be empty
    // once the screen is closed.
    const Weak<BaseScreen> screen = application().getCurrentScreen();

    phone.pressBack();
    EXPECT_THAT(take(), ElementsAre("a view gone", "a destroyed", "home built", "home in place"));
    EXPECT_FALSE(screen);

    phone.pressBack();
    EXPECT_THAT(take(), ElementsAre("home view gone", "home destroyed"));
    EXPECT_THAT(application().children(), IsEmpty());
}

TEST_F(Navigation, ASlideTakesAQuarterSecondEachWayAndOnlyTheCurrentScreenIsTicked) {
    const auto screen = probe("a");
    application().switchScreenWithAni(screen);
    EXPECT_EQ(screen->x(), 720);
    // Both views still exist and move together, one canvas width of 720 apart. Home's view goes
    // only when the slide ends.
    phone.advance(0.225);
    EXPECT_FLOAT_EQ(screen->x() - home->x(), 720);
    EXPECT_THAT(take(), ElementsAre("a created", "a built"));
    phone.advance(0.025);
    EXPECT_THAT(take(), ElementsAre("home view gone", "a in place"));
    phone.advance(0.75);
    // A full second has passed since the slide began. Home was not ticked even while its view was
    // sliding out, since it was no longer the current screen.
    EXPECT_EQ(screen->updates, 10);
    EXPECT_EQ(home->updates, 0);

    phone.pressBack();
    EXPECT_THAT(take(), ElementsAre("home built"));
    // On the way back home enters from the left, the opposite side.
    EXPECT_EQ(home->x(), -720);
    phone.advance(0.25);
    EXPECT_THAT(take(), ElementsAre("a view gone", "a destroyed", "home in place"));
    EXPECT_EQ(home->x(), 0);
}

TEST_F(Navigation, AQuickSecondBackKeyOrTapReachesNobody) {
    const auto below = open("below");
    open("top");
    phone.pressBack();
    phone.advance(0.1);
    // The slide back is still running after 0.1 s, so this key must not close the screen below as
    // well.
    phone.pressBack();
    EXPECT_THAT(tap(), IsEmpty());
    phone.settle();
    EXPECT_EQ(phone.screen<Probe>(), below.get());
    EXPECT_THAT(tap(), ElementsAre("below tapped"));
}

TEST_F(Navigation, ATouchThatBeganBeforeItsScreenWasClosedOrCoveredDoesNotEndAsATap) {
    open("a");
    phone.press(kCanvas.centre());
    // The first touch loses its screen while the finger is down, the second has a dialog put over
    // it. Neither the old screen nor what is now on top may count the release as a tap.
    phone.pressBack();
    phone.release(kCanvas.centre());
    phone.settle();
    phone.press(kCanvas.centre());
    addDialog("dialog");
    phone.release(kCanvas.centre());
    EXPECT_THAT(take(), testing::Each(testing::Not(testing::EndsWith("tapped"))));
}

TEST_F(Navigation, ADelayedActionRunsOnlyWhileItsScreenIsCurrent) {
    int runs = 0;
    const auto openAnother = [&] {
        ++runs;
        application().switchScreenWithAni(probe("opened"));
    };
    home->afterTapDelay(openAnother);
    // Both actions wait at once. The first opens another screen, so home is no longer current when
    // the second is due and it is dropped.
    home->afterTapDelay(openAnother);
    phone.settle();
    EXPECT_EQ(runs, 1);

    phone.screen<Probe>()->afterTapDelay(openAnother);
    // The back key comes before the delay is over, so the action's screen is already closing.
    phone.pressBack();
    phone.settle();
    EXPECT_EQ(runs, 1);
}

TEST_F(Navigation, OnlyTheTopDialogHearsAnythingAndOneBackKeyClosesOneThing) {
    addDialog("lower");
    BaseDialog* middle = addDialog("middle");
    addDialog("upper");
    application().removeDialog(middle);
    // The middle dialog has been removed, so the back key at the end of each round leads from
    // upper to lower and then to home. The dimming must last until the last dialog has gone.
    for (const std::string name : {"upper", "lower", "home"}) {
        EXPECT_EQ(isDimmed(), name != "home");
        EXPECT_THAT(tap(), ElementsAre(name + " tapped"));
        fromJava::showHideKeyboard(true, 400);
        // The keyboard's message is acted on in the next frame, not within the call.
        phone.advance(Phone::kFrame);
        EXPECT_THAT(take(), ElementsAre(name + " keyboard"));
        phone.pressBack();
    }
}

TEST_F(Navigation, ADialogThatOpensDuringASlideKeepsTheScreenFromListening) {
    const auto screen = probe("a");
    application().switchScreenWithAni(screen);
    addDialog("dialog");
    phone.settle();
    // The dialog does not stop the slide from finishing. It only keeps the taps until it is
    // closed.
    EXPECT_EQ(screen->timesInPlace, 1);
    EXPECT_THAT(tap(), ElementsAre("dialog tapped"));
    phone.pressBack();
    EXPECT_THAT(tap(), ElementsAre("a tapped"));
}

TEST_F(Navigation, ADialogIsDrawnOverOneThatWasRaised) {
    addDialog("notice")->setZOrder(z::kLoginNotice);
    const BaseDialog* later = addDialog("later");
    // The last child is drawn on top, so the later dialog must come after the raised one.
    EXPECT_EQ(application().children().back(), later);
}

TEST_F(Navigation, ScreensCanBeBroughtUpClosedAndRemovedInTheMiddleOfTheStack) {
    const auto a = open("a");
    const auto b = open("b");
    const auto c = open("c");
    // Bringing up c changes nothing as it is on top already, and b leaves without an event since
    // its view had gone. The stack is now home, a, c.
    application().bringScreen(c.get());
    application().removeScreen(b.get());
    EXPECT_THAT(take(), IsEmpty());

    application().bringScreen(home.get());
    EXPECT_THAT(take(), ElementsAre("c view gone", "home built", "home in place"));
    // With home on top the stack is a, c, home. Closing c from the middle disturbs no view, and
    // closing home then leaves a.
    application().finishScreen(c.get());
    EXPECT_THAT(take(), ElementsAre("c destroyed"));
    application().finishScreen(home.get());
    EXPECT_EQ(phone.screen<Probe>(), a.get());
}

TEST_F(Navigation, HoweverSlidesAndDialogsOverlapOneListeningViewIsLeftInPlace) {
    // The default seed makes every run play the same moves, so a failure can be repeated with the
    // round that the trace names.
    std::minstd_rand random;
    // A model of what the application's stack should hold. It changes with each move, and home
    // stays at its bottom.
    std::vector<Shared<Probe>> stack{home};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 5; ++i) {
            const int move = static_cast<int>(random() % 6);
            if (move == 0) application().switchScreen(stack.emplace_back(probe("a")));
            if (move == 1) application().switchScreenWithAni(stack.emplace_back(probe("b")));
            // Two of the six moves close a screen, to balance the two that open one.
            if ((move == 2 || move == 3) && stack.size() > 1) {
                application().finishCurrentScreen();
                stack.pop_back();
            }
            if (move == 4) addDialog("dialog");
            // Without a dialog the back key would close a screen, and the model would no longer
            // match.
            if (move == 5 && phone.dialog()) phone.pressBack();
            // Waits of 0 to 7 frames let the next move fall into a slide that is still running.
            phone.advance(static_cast<int>(random() % 8) * Phone::kFrame);
        }
        phone.settle();
        while (phone.dialog()) phone.pressBack();

        const Probe& top = *stack.back();
        // Once all is at rest, a single child means that no old view, dialog or dimming was left
        // behind.
        ASSERT_THAT(application().children(), ElementsAre(top.getLayer()));
        ASSERT_EQ(top.x(), 0);
        ASSERT_EQ(top.timesInPlace, 1);
        ASSERT_THAT(tap(), ElementsAre(top.name + " tapped"));
    }
}

}  // namespace
}  // namespace test
