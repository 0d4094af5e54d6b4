#include "Screen/StatisticsScreen.h"

#include "Support/GameTest.h"

namespace test {
namespace {

using testing::IsSupersetOf;

struct Statistics : GameTest {
    Statistics() { phone.startLoggedIn(); }
};

TEST_F(Statistics, ShowsTheCountsAndATotalBeyond32Bits) {
    phone.open(StatisticsScreen::create());
    EXPECT_TRUE(phone.showsSpinner());
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(true)");

    server.expect("getstatistics?userid=7&language=0")
        .reply(R"({"status":1,"win":2147483647,"draw":1234,"lost":2})");
    EXPECT_THAT(phone.texts(),
                IsSupersetOf({"2.147.483.647", "1.234", "2", "2.147.484.883 matchs"}));

    phone.tapPicture("main/ic_back.png");
    EXPECT_FALSE(phone.screen<StatisticsScreen>());
}

TEST_F(Statistics, FailuresLeaveTheZeros) {
    expectFailuresAreToasted(
        "getstatistics", [&] { phone.open(StatisticsScreen::create()); }, 3, 3);

    phone.open(StatisticsScreen::create());
    server.expect("getstatistics").reply(R"({"status":1,"win":3,"draw":1})");
    EXPECT_TRUE(phone.shows("0 matchs"));
}

}  // namespace
}  // namespace test
