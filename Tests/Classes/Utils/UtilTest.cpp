#include "Utils/Util.h"

#include <gmock/gmock.h>

#include "Support/Stage.h"
#include "Utils/GameUtil.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST(Utilities, CoinsAreRoundedDownKeptInRangeAndGroupedInThrees) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {999.9, "999"},
        {1000, "1.000"},
        {100000, "100.000"},
        {-100, "-100"},
        {-1500, "-1.500"},
        {1e300, "9.223.372.036.854.775.807"},
        {-1e300, "-9.223.372.036.854.775.808"},
    };
    for (const auto& [coins, text] : cases) {
        EXPECT_EQ(Util::convertMoney(Util::wholeCoins(coins)), text);
    }
}

TEST(Utilities, ACorrectedNodeShrinksOnTheAxisThatIsStretchedMore) {
    const std::pair<Size, Size> cases[] = {
        {{360, 600}, {20, 20}}, {{720, 2400}, {20, 10}}, {{2880, 1200}, {5, 20}}};
    for (const auto& [pixels, expected] : cases) {
        const Stage stage(pixels);
        const auto node = Node::create();
        node->setSize({10, 10});
        node->setScale(2);
        Util::reScaleSprite(node.get());
        EXPECT_EQ(node->scaledSize(), expected);
    }
}

TEST(Utilities, AHitTestKeepsTheUnscaledSizeCountsTheEdgesAndMissesAHiddenNode) {
    const auto node = Node::create();
    node->setSize({40, 20});
    node->setAnchor({1, 0});
    node->setPosition({100, 100});
    node->setScale(0.5f);
    EXPECT_TRUE(Util::isTouch(node.get(), {80, 100}));
    EXPECT_TRUE(Util::isTouch(node.get(), {120, 120}));
    EXPECT_FALSE(Util::isTouch(node.get(), {79, 110}));
    EXPECT_TRUE(Util::isTouch(node.get(), {10, 10}, {75, 115}));
    EXPECT_FALSE(Util::isTouch(node.get(), {10, 10}, {86, 110}));

    node->setVisible(false);
    EXPECT_FALSE(Util::isTouch(node.get(), {90, 110}));
    EXPECT_FALSE(Util::isTouch(node.get(), {10, 10}, {80, 110}));
}

TEST(Utilities, BytesAreReadUnsignedAndMostSignificantFirst) {
    EXPECT_EQ(Util::byteToInt("\x01\x02\x03\xFF"), 0x010203FF);
    EXPECT_EQ(Util::byteToInt("\xFF\xFF\xFF\xFE"), -2);
}

TEST(Utilities, EachSoundHelperStopsOnlyItsOwnKind) {
    using Group = engine::Audio::Group;
    Stage stage;
    playSoundBg("music");
    playSoundNew("old clip");
    playSoundEffect("old effect");
    playSoundNew("clip");
    playSoundEffect("effect");
    playSoundEffect("crowd", true);
    EXPECT_THAT(stage.audio.playing[Group::Clips], ElementsAre("clip"));
    EXPECT_THAT(stage.audio.playing[Group::Effects], ElementsAre("effect", "crowd looping"));
    EXPECT_TRUE(isPlayingBG());
}

}  // namespace
}  // namespace test
