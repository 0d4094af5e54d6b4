/*
 * Checks when a menu item fires and when its pressed picture shows. The fixture puts a menu with
 * one item, tagged 7, on a test stage and drives it with simulated touches. The item's callback
 * records the sender's tag and then takes the menu out of the scene, so each firing also exercises
 * removal from within the callback.
 */
#include "Widgets/Menu.h"

#include <gmock/gmock.h>

#include "Support/Stage.h"
#include "Widgets/ColourLayer.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Menus : public testing::Test {
protected:
    static constexpr Point kItem{300, 100};

    Menus() {
        const auto item = MenuItem::create(ColourLayer::create(kWhite, {200, 80}), pressed,
                                           [this](MenuItem& sender) {
                                               fired.push_back(sender.tag());
                                               menu->removeFromParent();
                                           });
        menu->add(item, kItem)->setTag(7);
    }

    test::Stage stage;
    Menu* menu = stage.scene().add(Menu::create(), {});
    Shared<Node> pressed = ColourLayer::create(kBlack, {200, 80});
    std::vector<int> fired;
};

TEST_F(Menus, ItemFiresOnlyWhenTheTouchEndsOnItAndMayRemoveItsMenu) {
    stage.press(kItem);
    EXPECT_TRUE(pressed->isVisible());
    // The item is 200 by 80 around 300, 100, so it ends at x 400 and 401 is just outside. The
    // later tap at 205, 65 is just inside a corner.
    stage.move({401, 100});
    EXPECT_FALSE(pressed->isVisible());
    stage.release({401, 100});
    stage.drag({401, 100}, kItem);
    EXPECT_THAT(fired, ElementsAre());

    stage.tap(Point{205, 65});
    EXPECT_THAT(fired, ElementsAre(7));
}

TEST_F(Menus, SwitchingOffLetsGoOfThePressedItem) {
    stage.press(kItem);
    menu->setEnabled(false);
    EXPECT_FALSE(pressed->isVisible());
    stage.release(kItem);
    stage.tap(kItem);
    EXPECT_THAT(fired, ElementsAre());

    menu->setEnabled(true);
    stage.tap(kItem);
    EXPECT_THAT(fired, ElementsAre(7));
}

}  // namespace
}  // namespace engine
