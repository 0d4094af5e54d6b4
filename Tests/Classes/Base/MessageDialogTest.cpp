/*
 * Checks the message dialogs through touches and the back key on a logged-in phone. ask() opens a
 * two-button dialog whose callbacks append a letter to answers, so the string shows which ran, how
 * often and in what order. Labels are looked up by their text, and a button is touched at the
 * centre of its label.
 */
#include "Base/Dialog1Action.h"
#include "Base/Dialog2Action.h"
#include "Support/GameTest.h"

namespace test {
namespace {

Rect areaOf(const Node* node) {
    return node->toCanvas().bounds(Rect::at({}, node->size()));
}

struct MessageDialog : GameTest {
    MessageDialog() {
        phone.startLoggedIn();
        phone.open(make<BaseScreen>());
    }

    void ask(const std::string& message = "Sure?", Alignment alignment = Alignment::Left) {
        application().addDialog(Dialog2Action::create(
            "Title", message, "Yes", "No", [this] { answers += 'y'; }, [this] { answers += 'n'; },
            alignment));
        phone.advance(0.2);
    }
    Point at(const std::string& text) { return Phone::centreOf(phone.label(text)); }

    std::string answers;
};

TEST_F(MessageDialog, EachButtonRunsItsCallbackOnceAndTheBackKeyNone) {
    for (const char* button : {"Yes", "No"}) {
        ask();
        // Kept because the first tap closes the dialog, after which the label can no longer be
        // found. The second tap shows that the callback does not run twice.
        const Point point = at(button);
        phone.tap(point);
        phone.tap(point);
        EXPECT_FALSE(phone.dialog());
    }
    ask();
    phone.pressBack();
    EXPECT_FALSE(phone.dialog());
    EXPECT_EQ(answers, "yn");
}

TEST_F(MessageDialog, OnlyATouchThatBeginsAndEndsOnTheSameButtonCounts) {
    ask();
    phone.drag(at("Yes"), at("No"));
    phone.drag(at("Title"), at("Yes"));
    phone.tap(Point{5, 5});
    // To the right, the button ends between 134 and 136 units from the centre of its label.
    phone.tap(at("Yes") + Point{136, 0});
    EXPECT_EQ(answers, "");
    phone.drag(at("Yes"), at("Yes") + Point{134, 0});
    EXPECT_EQ(answers, "y");
}

TEST_F(MessageDialog, ACoveredOneForgetsItsPressAndWorksAgainWhenUncovered) {
    ask();
    const Point yes = at("Yes");
    phone.press(yes);
    application().addDialog(BaseDialog::create());
    // Finger 1 taps the covered button while finger 0 still holds it. Neither this tap nor the
    // late release of finger 0 may count.
    phone.press(yes, 1);
    phone.release(yes, 1);
    phone.pressBack();
    phone.release(yes);
    EXPECT_EQ(answers, "");
    phone.tap(yes);
    EXPECT_EQ(answers, "y");
}

TEST_F(MessageDialog, ACallbackRunsUnderItsDialogAndMayOpenTheNextOne) {
    showNotice("First", [&] {
        EXPECT_TRUE(phone.shows("First"));
        // Opened while "First" is still there, so closing must remove "First" and not simply the
        // dialog on top.
        showNotice("Second");
    });
    phone.settle();
    phone.tap("Close");
    phone.settle();
    EXPECT_THAT(phone.texts(), testing::UnorderedElementsAre("Infomation", "Second", "Close"));
    phone.tap("Close");
    EXPECT_FALSE(phone.dialog());
}

TEST_F(MessageDialog, ItGrowsWithItsMessageRoundTheMiddleOfTheScreen) {
    std::string longMessage;
    for (int i = 0; i < 60; ++i) longMessage += "word ";
    for (const std::string& message : {std::string("Short"), longMessage}) {
        ask(message);
        const Rect frame = areaOf(phone.dialog());
        const Rect text = areaOf(phone.label(message));
        EXPECT_LT(distance(frame.centre(), {360, 600}), 0.01);
        // The text starts 115 above the frame's lower edge and ends 100 below its upper edge, so
        // the frame is 215 higher than the text.
        EXPECT_LT(distance(text.origin(), frame.origin() + Point{20, 115}), 0.01);
        EXPECT_LE(text.width, 588);
        EXPECT_NEAR(frame.top() - text.top(), 100, 0.01);
        EXPECT_NEAR(frame.top() - at("Title").y, 40, 0.01);
        phone.pressBack();
    }
    ask("Centred", Alignment::Centre);
    EXPECT_NEAR(at("Centred").x, 360, 0.01);
}

TEST_F(MessageDialog, AllItsTextsAreBlack) {
    ask();
    showNotice("Notice");
    phone.settle();
    for (const char* text : {"Title", "Sure?", "Yes", "No", "Close"}) {
        EXPECT_EQ(phone.label(text)->colour(), kBlack) << text;
    }
}

}  // namespace
}  // namespace test
