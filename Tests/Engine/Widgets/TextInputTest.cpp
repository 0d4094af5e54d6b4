/*
 * Checks what a text input displays as its content changes, and when it closes the keyboard.
 * Keystrokes go through the stage's input once the field is attached. The fixture shares ownership
 * of the field, so it can still be used after it has left the scene.
 */
#include "Widgets/TextInput.h"

#include <gtest/gtest.h>

#include "Support/Stage.h"

namespace engine {
namespace {

class Typing : public testing::Test {
protected:
    test::Stage stage;
    Shared<TextInput> input = stage.scene().add(make<TextInput>(Font{"", 30}), {360, 600});
};

TEST_F(Typing, ShowsThePlaceholderTheTextOrItsBullets) {
    input->setPlaceholder("Name");
    input->attach();
    EXPECT_EQ(input->text(), "Name");
    stage.type("ab😀");
    // One deletion must remove the whole emoji, which takes several bytes in UTF-8.
    stage.input().deleteBackward();
    EXPECT_EQ(input->text(), "ab");
    input->setSecure(true);
    EXPECT_EQ(input->text(), "••");
    EXPECT_EQ(input->getString(), "ab");
    // One deletion more than there are characters, so the last one meets an empty text.
    for (int i = 0; i < 3; ++i) stage.input().deleteBackward();
    EXPECT_EQ(input->text(), "Name");
}

TEST_F(Typing, LineBreakOrLeavingTheSceneClosesTheKeyboard) {
    input->attach();
    stage.type("one\r\ntwo");
    EXPECT_FALSE(stage.display.isKeyboardShown);
    // The line break ended the input, so neither the rest of that text nor this one may arrive.
    stage.type("three");
    EXPECT_EQ(input->getString(), "one");

    input->attach();
    EXPECT_TRUE(stage.display.isKeyboardShown);
    input->removeFromParent();
    EXPECT_FALSE(stage.display.isKeyboardShown);
}

}  // namespace
}  // namespace engine
