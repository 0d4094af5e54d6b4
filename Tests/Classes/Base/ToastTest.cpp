/*
 * Advances the clock of a simulated phone to check that toasts queue, fade, fit their text and
 * vanish on a clear or a restart. A second toast waits until the first has faded out, and
 * takeToast removes the one on show so that the next check starts without it.
 */
#include "Base/Toast.h"

#include "Base/Progress.h"
#include "Support/GameTest.h"

namespace test {
namespace {

struct Toasts : GameTest {
    Toasts() { phone.startLoggedIn(); }
};

TEST_F(Toasts, TakeTurnsEachForItsTimeAndTwoFades) {
    toast("One", 2);
    toast("Two", 3);
    Progress::show(false);
    EXPECT_EQ(application().children().back()->tag(), Toast::kTag);
    for (const auto& [text, seconds] : {std::pair("One", 2), std::pair("Two", 3)}) {
        ASSERT_TRUE(phone.shows(text));
        phone.advance(0.3);
        EXPECT_EQ(phone.label(text)->opacity(), 255);
        // This stops 0.025 s before the end of a fade of 0.3 s, where a linear fade leaves 255 *
        // 0.025 / 0.3, about 21, hence the limit of 30.
        phone.advance(seconds + 0.275);
        EXPECT_FALSE(phone.shows("One") && phone.shows("Two"));
        EXPECT_LT(phone.label(text)->opacity(), 30);
        phone.advance(0.025);
        EXPECT_FALSE(phone.shows(text));
    }
    toast("Three", 2);
    EXPECT_TRUE(phone.shows("Three"));
}

TEST_F(Toasts, TheBubbleFitsItsTextWhichWrapsWhenLong) {
    std::vector<Size> sizes;
    for (const std::string& text : {std::string("Short"), kErrorText + " " + kErrorText}) {
        toast(text, 2);
        const Label* label = phone.label(text);
        const Size size = sizes.emplace_back(label->size());
        EXPECT_EQ(label->parent()->size(), (Size{size.width + 40, size.height + 16}));
        EXPECT_LT(distance(Phone::centreOf(label), {360, 150}), 0.01);
        phone.takeToast();
    }
    // 660 is the width at which the text wraps; more than 1.5 times the height of a single line
    // means at least two lines.
    EXPECT_EQ(sizes[1].width, 660);
    EXPECT_GT(sizes[1].height, 1.5f * sizes[0].height);
}

TEST_F(Toasts, ClearingOrARestartLeavesNoneWaiting) {
    for (const bool restarts : {false, true}) {
        toast("Shown", 2);
        toast("Waiting", 2);
        restarts ? phone.restart() : Toast::clearToast(&application());
        toast("New", 2);
        EXPECT_EQ(phone.takeToast().text, "New");
        EXPECT_EQ(phone.takeToast(), SeenToast{});
    }
}

}  // namespace
}  // namespace test
