/*
 * Taps and types into text fields and reports keyboards, then checks focus, caret, alignment and
 * the lift of the form. The fixture puts the fields under one form node and registers them with
 * one manager; a tap on a field comes first, because typed text goes to the field that holds the
 * keyboard. Expected positions are computed from label widths in the same font, with the text area
 * running from x 10 to 390 in a box 400 wide.
 */
#include <gtest/gtest.h>

#include "Base/TextFieldManager.h"
#include "Support/Stage.h"

namespace {

constexpr const char* kFont = "fonts/UTM Neo Sans Intel.ttf";
constexpr const char* kBox = "dialog/bg_textbox.png";

// Boxes of 400 x 70 at x 100.
class Form : public testing::Test {
protected:
    static constexpr Point kElsewhere{600, 1000};

    TextFieldLayer* addField(const std::string& placeholder, float y,
                             Alignment alignment = Alignment::Left) {
        auto* field = form->add(TextFieldLayer::create(placeholder, kFont, 30, {400, 70}, alignment,
                                                       kBox, kBox, kBlack, kWhite),
                                {100, y});
        manager->addTextField(field);
        return field;
    }
    static float widthOf(const std::string& text) {
        return Label::create(text, {kFont, 30})->size().width;
    }
    // Both in the field's own space.
    static float textX(const TextFieldLayer* field) {
        return field->toLocal(field->getTextFieldTTF()->toCanvas().apply({})).x;
    }
    // Relies on the caret being the field's last child; a child added behind it would be returned
    // instead.
    static const Node* caretOf(const TextFieldLayer* field) {
        return field->children().back().get();
    }
    void tapIn(const TextFieldLayer* field, float x) {
        manager->onTouch(field->toCanvas().apply({x, 35}));
    }
    const std::string& typed() const { return name->getTextFieldTTF()->getString(); }

    // The order matters: the form needs the stage, the manager needs the form, and addField uses
    // both, so name must come last.
    test::Stage stage;
    Node* form = stage.scene().add(Node::create(), {});
    Shared<TextFieldManager> manager = TextFieldManager::create(form);
    TextFieldLayer* name = addField("Name", 600);
};

TEST_F(Form, TypingGoesToTheTappedFieldUntilATapElsewhere) {
    TextFieldLayer* code = addField("Code", 400);
    tapIn(code, 200);
    EXPECT_FALSE(stage.shows("Code"));
    tapIn(name, 200);
    EXPECT_TRUE(stage.shows("Code"));
    EXPECT_FALSE(caretOf(code)->isVisible());
    stage.type("An");
    manager->onTouch(kElsewhere);
    EXPECT_FALSE(stage.display.isKeyboardShown);
    manager->disableTouch();
    tapIn(name, 200);
    stage.type("h");
    EXPECT_EQ(typed(), "An");
    EXPECT_EQ(code->getTextFieldTTF()->getString(), "");
}

TEST_F(Form, FieldThatLostTheKeyboardTakesItAgainOnATap) {
    const std::function<void()> ways[] = {[&] { stage.type("\n"); }, [&] { stage.type("b\nc"); },
                                          [&] { manager->closeKeyboard(); }};
    for (const auto& close : ways) {
        tapIn(name, 390);
        EXPECT_TRUE(caretOf(name)->isVisible());
        stage.type("a");
        close();
        EXPECT_FALSE(stage.display.isKeyboardShown);
        EXPECT_FALSE(caretOf(name)->isVisible());
    }
    // Round one adds "a"; round two adds "a" and the "b" before the line break, while "c" comes
    // after the keyboard has closed and is dropped; round three adds "a".
    EXPECT_EQ(typed(), "aaba");
}

TEST_F(Form, SecondTapPutsTheCaretAtTheNearestGap) {
    // The centre of the letter b, which spans from widthOf("a") to widthOf("ab") behind the inset
    // of 10. One pixel to its left the gap before b is nearest, one pixel to its right the gap
    // after it.
    const float middleOfB = 10 + (widthOf("a") + widthOf("ab")) / 2;
    // Where a tap at x 2 still puts the caret at the end, the text is secure or just two
    // characters long.
    const struct {
        const char* text;
        bool secure;
        float x;
        const char* result;
    } cases[] = {{"abcd", false, middleOfB - 1, "axyzbcd"},
                 {"abcd", false, middleOfB + 1, "abxyzcd"},
                 {"abcd", false, 2, "xyzabcd"},
                 {"abcd", false, 390, "abcdxyz"},
                 {"ab", false, 2, "abxyz"},
                 {"abcd", true, 2, "abcdxyz"}};
    tapIn(name, 200);
    for (const auto& [text, secure, x, result] : cases) {
        name->setString(text);
        name->getTextFieldTTF()->setSecure(secure);
        tapIn(name, x);
        stage.type("xy");
        stage.type("z");
        EXPECT_EQ(typed(), result);
    }
}

TEST_F(Form, CaretAndDeleteKeyMoveByWholeCharacters) {
    tapIn(name, 200);
    // A caret that landed between the bytes of é or 😀 would split the character, and deleting the
    // 😎 would not bring back the old text.
    for (float x = 0; x < 10 + widthOf("é😀b"); x += 2) {
        name->setString("é😀b");
        tapIn(name, x);
        stage.type("😎");
        stage.input().deleteBackward();
        ASSERT_EQ(typed(), "é😀b") << x;
    }
    name->setString("é😀b");
    tapIn(name, 10 + widthOf("é😀"));
    EXPECT_FLOAT_EQ(caretOf(name)->position().x, 9 + widthOf("é😀"));
    for (const char* left : {"éb", "b", "b"}) {
        stage.input().deleteBackward();
        EXPECT_EQ(typed(), left);
    }
}

TEST_F(Form, TextKeepsToItsAlignmentUntilItOverflowsAndThenShowsItsEnd) {
    const std::string tooLong(40, 'W');
    for (const auto& [alignment, share] :
         {std::pair{Alignment::Left, 0.0f}, {Alignment::Centre, 0.5f}, {Alignment::Right, 1.0f}}) {
        // The share is the part of the free width left of the text. It also spreads the fields to
        // y 100, 300 and 500, so that no box overlaps another or name at 600.
        TextFieldLayer* field = addField("Code", 100 + 400 * share, alignment);
        field->getTextFieldTTF()->setPlaceholder("Mật khẩu mới");
        EXPECT_NEAR(textX(field), 10 + (380 - widthOf("Mật khẩu mới")) * share, 0.01);

        tapIn(field, 200);
        EXPECT_EQ(caretOf(field)->position().x, 10 + 380 * share);
        stage.type(tooLong);
        EXPECT_NEAR(textX(field) + widthOf(tooLong), 390, 0.01);
        EXPECT_NEAR(caretOf(field)->position().x, 391, 0.01);
        for (int i = 0; i < 39; ++i) stage.input().deleteBackward();
        EXPECT_NEAR(textX(field), 10 + (380 - widthOf("W")) * share, 0.01);
    }
}

TEST_F(Form, FocusedFieldIsLiftedClearOfTheKeyboard) {
    const TextFieldLayer* low = addField("Code", 200);
    const auto liftAfter = [&](double seconds) {
        stage.advance(seconds);
        return form->position().y;
    };
    // The lift comes out as keyboard height + 50 - field y, but not below 0: 500 + 50 - 600 leaves
    // name at 0, 500 + 50 - 200 gives 350, and the keyboard of 700 further down gives 150 for
    // name.
    tapIn(name, 200);
    manager->keyboardWillShowWithH(500, 0.25f);
    EXPECT_EQ(liftAfter(0.25), 0);
    tapIn(low, 200);
    EXPECT_EQ(liftAfter(0.15), 350);
    tapIn(name, 200);
    EXPECT_EQ(liftAfter(0.15), 0);

    stage.input().reportKeyboard(true, {{0, 0, 720, 700}, 0.25f});
    EXPECT_EQ(liftAfter(0.25), 150);
    // The form is moved sideways while it sinks, so the manager may change only y; going back to a
    // remembered position would undo the 720.
    manager->keyboardWillHideWithH(0, 0.25f);
    form->run(engine::moveBy(0, {720, 0}));
    EXPECT_EQ(liftAfter(0.25), 0);
    EXPECT_EQ(form->position().x, 720);
}

TEST_F(Form, FlatOrVanishedFormIsHarmless) {
    tapIn(name, 200);
    form->setScale(0);
    manager->keyboardWillShowWithH(500, 0.25f);
    manager->onTouch({0, 0});
    stage.advance(0.5);
    EXPECT_EQ(form->position(), Point{});
    EXPECT_FALSE(stage.display.isKeyboardShown);

    form->setScale(1);
    tapIn(name, 200);
    // This may free the form and its fields, so neither pointer is used from here on. The tap is
    // given in numbers instead: 100 + 200 and 600 + 35, where tapIn(name, 200) would land.
    form->removeFromParent();
    manager->onTouch({300, 635});
    manager->keyboardWillShowWithH(900, 0.25f);
    manager->keyboardWillHideWithH(0, 0.25f);
    manager->closeKeyboard();
    EXPECT_FALSE(stage.display.isKeyboardShown);
}

}  // namespace
