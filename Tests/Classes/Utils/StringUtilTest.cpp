#include "Utils/StringUtil.h"

#include <gmock/gmock.h>
#include <limits>

#include "Support/Stage.h"

namespace test {
namespace {

using Pieces = StringUtil::Pieces;

TEST(Strings, AnAmountShowsOneToThreeRoundedDecimals) {
    const std::pair<double, const char*> cases[] = {
        {0, "0,0"},
        {1.05, "1,05"},
        {12.25, "12,25"},
        {1500, "1.500,0"},
        {0.007, "0,007"},
        {2.3456, "2,346"},
        {999.9996, "1.000,0"},
        {-0.0001, "0,0"},
        {-123456.5, "-123.456,5"},
        {1e20, "100.000.000.000.000.000.000,0"},
        {std::numeric_limits<double>::infinity(), "0,0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(StringUtil::convertFloat2String(value), text);
    EXPECT_THAT(StringUtil::convertFloat2String(std::numeric_limits<double>::lowest()),
                testing::StartsWith("-179.769.313"));
}

TEST(Strings, AHandicapShowsItsSignAndThenWholeGoalsAndQuarters) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},   {"-0", "0"},        {"0.25", "1/4"},   {"0.3", "1/2"},
        {"1", "1"},   {" +1.5", "1 1/2"}, {"2.75", "2 3/4"}, {"-2", "-2"},
        {"", "0"},    {"abc", "0"},       {"-0.25", "-1/4"}, {"-1.5", "-1 1/2"},
        {"nan", "0"}, {"-inf", "0"},      {"1e99", "0"},     {"3e38", "9223372036854775807"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(StringUtil::convertFloat2Hs(value, true), text) << value;
    }
    EXPECT_EQ(StringUtil::convertFloat2Hs("2", false), "2 ");
    EXPECT_EQ(StringUtil::convertFloat2Hs("0.5", false), "0 1/2");
}

TEST(Strings, OnlySplittingAtATextKeepsAnEmptyLastPiece) {
    const std::tuple<const char*, Pieces, Pieces> cases[] = {
        {"a||b|", {"a", "", "b", ""}, {"a", "", "b"}},
        {"|a", {"", "a"}, {"", "a"}},
        {"", {""}, {}},
    };
    for (const auto& [text, atText, atCharacter] : cases) {
        Pieces pieces{"stale"};
        StringUtil::split(text, "|", pieces);
        EXPECT_EQ(pieces, atText);
        EXPECT_EQ(StringUtil::join(pieces, '|'), text);
        EXPECT_EQ(StringUtil::split(text, '|'), atCharacter);
    }
}

TEST(Strings, ReplacingIgnoresCaseAndNeverSearchesWhatItInserted) {
    EXPECT_EQ(StringUtil::replaceAll("Abc é abc", "ABC", "x"), "x é x");
    EXPECT_EQ(StringUtil::replaceAll("aab", "a", "aa"), "aaaab");
}

TEST(Strings, ATimeLosesItsLastField) {
    EXPECT_EQ(StringUtil::convertTime("20:30:00"), "20:30");
    EXPECT_EQ(StringUtil::convertTime("noon"), "noon");
}

TEST(Strings, ATooLargeIntegerStopsAtTheEndOfTheRange) {
    EXPECT_EQ(StringUtil::toInteger("99999999999999999999"), INT64_MAX);
    EXPECT_EQ(StringUtil::toInteger("012x"), 12);
    EXPECT_EQ(StringUtil::toInteger("x"), 0);
}

TEST(Strings, AnAvatarsIdStaysOneSegmentOfItsAddress) {
    const Stage stage;
    EXPECT_EQ(StringUtil::getAvatarFacebook("1/x?y#"),
              "https://faces.test/1%2Fx%3Fy%23/picture?type=large&width=256&height=256");
}

}  // namespace
}  // namespace test
