/*
 * Checks the input dialog and the configurable Dialog: where their parts stand, which callback
 * runs and what closes them. Callbacks made by record() add their name and the sender's tag to
 * pressed, so its contents show both the button and the order.
 */
#include "Base/Dialog.h"
#include "Base/Dialog1Action.h"
#include "Base/DialogInput.h"
#include "Helper/FromJava.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using testing::ElementsAre;

struct SpareDialogs : GameTest {
    SpareDialogs() { phone.startLoggedIn(); }

    Dialog::Callback record(const std::string& name) {
        return [this, name](engine::MenuItem& sender) {
            // The dialog must still be open while its callback runs, since a callback may read
            // from it, as the input dialog's does.
            EXPECT_NE(phone.dialog<Dialog>(), nullptr);
            pressed.push_back(name + std::to_string(sender.tag()));
        };
    }
    Point centreOf(const std::string& text) const { return phone.centreOf(phone.label(text)); }

    std::vector<std::string> pressed;
};

TEST_F(SpareDialogs, TheInputDialogRisesOverTheKeyboardAndHandsOverWhatWasTyped) {
    std::string answer;
    application().addDialog(DialogInput::create("Name", "Who?", "OK", "Back", "Your name", [&] {
        answer = phone.dialog<DialogInput>()->getString();
    }));
    phone.settle();
    phone.type("Your name", "Bình");
    fromJava::showHideKeyboard(true, 700);
    phone.settle();
    EXPECT_GT(centreOf("Bình").y, 700);

    phone.tap("OK");
    EXPECT_EQ(answer, "Bình");
    EXPECT_EQ(phone.dialog(), nullptr);
    EXPECT_FALSE(phone.display.isKeyboardShown);
}

TEST_F(SpareDialogs, EachButtonIsAddedOnceAndRunsItsOwnCallbackBeforeTheDialogGoes) {
    for (const auto& [text, x] : {std::pair{"Yes", 250}, {"No", 470}}) {
        Dialog::create("Sure?", "Yes", record("yes"), "No", record("no"))->show();
        EXPECT_EQ(centreOf(text), (Point{static_cast<float>(x), 470}));
        phone.tap(text);
    }
    Dialog::create("Done", "Fine", record("fine"))->show();
    // The one-button create() has already filled this place, so the call must change neither the
    // text nor the callback.
    phone.dialog<Dialog>()->setNaturalBT("Again", record("again"));
    EXPECT_FALSE(phone.shows("Again"));
    phone.tap("Fine");

    Dialog::create("Lone")->show();
    // A lone button is centred at 360, and an empty callback still lets the tap close the dialog.
    phone.dialog<Dialog>()->setNegativeBT("No", {});
    EXPECT_EQ(centreOf("No").x, 360);
    phone.tap("No");

    EXPECT_THAT(pressed, ElementsAre("yes1", "no3", "fine2"));
    EXPECT_EQ(phone.dialog(), nullptr);
}

TEST_F(SpareDialogs, OnlyACancelableDialogOnTopYieldsToTheBackKeyOrATouchBesideIt) {
    // The dialog's left edge lies between 59 and 61.
    const Point beside{59, 600};
    const auto dialog = Dialog::create("Sure?", "Fine", record("fine"));
    dialog->show();
    phone.pressBack();
    phone.tap(beside);
    dialog->setCancelAble(true);
    phone.tap(Point{61, 600});
    showNotice("Over it");
    // The notice takes this touch and the back key after it, so the cancelable dialog below stays.
    phone.tap(beside);
    phone.pressBack();
    EXPECT_EQ(phone.dialog(), dialog.get());

    phone.tap(beside);
    EXPECT_EQ(phone.dialog(), nullptr);
    dialog->show();
    phone.pressBack();
    EXPECT_EQ(phone.dialog(), nullptr);
    EXPECT_THAT(pressed, testing::IsEmpty());
}

}  // namespace
}  // namespace test
