/*
 * Opens the rules page in each language and checks its heading, its scroll position and that the
 * banner is turned on for the page and off again after it.
 */
#include "Screen/AboutScreen.h"

#include "Res/Res.h"
#include "Support/GameTest.h"
#include "Widgets/ScrollView.h"

namespace test {
namespace {

using RulesPage = GameTest;

TEST_F(RulesPage, OpensAtTheFirstLineInThePlayersLanguageWithTheBannerShown) {
    java.bannerHeight = 90;
    phone.startLoggedIn();
    for (const auto& [language, heading] :
         {std::pair(kEnglish, "Rate of Europe.\n"), std::pair(kVietnamese, "Tỷ lệ châu Âu.\n")}) {
        application().language = language;
        phone.open(AboutScreen::create());
        EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(true)");

        // The cast relies on the scroll view being the last child added to the layer.
        const auto* view = dynamic_cast<engine::ScrollView*>(
            phone.screen<AboutScreen>()->getLayer()->children().back().get());
        ASSERT_TRUE(view);
        const auto* rules = view->container()->childByTag<Label>(engine::kNoTag);
        EXPECT_THAT(rules->text(), testing::StartsWith(heading));
        // The label's top edge is at y = height in its own coordinates. It must land 40 below the
        // content area's top, or the page has opened scrolled.
        EXPECT_NEAR(rules->toCanvas().apply({0, rules->size().height}).y,
                    application().contentTop() - 40, 0.01);

        phone.pressBack();
        EXPECT_FALSE(phone.screen<AboutScreen>());
        EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(false)");
    }
}

}  // namespace
}  // namespace test
