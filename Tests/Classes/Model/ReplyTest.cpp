/*
 * Checks which texts Reply takes as one sound JSON object and which reads spoil it afterwards.
 * Parsing settles the first verdict, and a strict read of a missing or unfitting member turns the
 * reply unreadable later, while the optional reads leave it as it is. Status reads as 0 on the
 * broken texts.
 */
#include "Model/Reply.h"

#include <gmock/gmock.h>
#include <functional>

namespace test {
namespace {

std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

TEST(Replies, WhatIsNotExactlyOneSoundObjectIsUnreadable) {
    const std::string cases[] = {
        "",
        " \n",
        "<html>Bad gateway</html>",
        "[]",
        "1",
        R"({"status":1} x)",
        R"({"status":1}{})",
        R"({"status":1,})",
        "{\"status\":1,\"a\":\"\xFF\"}",
        "{\"status\":1,\"a\":\"\xC0\xAF\"}",
        "{\"status\":1,\"a\":\"\xF0",
        R"({"status":1,"a":"\ud83d"})",
        R"({"status":1,"a":NaN})",
        R"({"status":1,"a":1e999})",
        R"({"status":1,"a":0.00000000000000000001e-2147483639})",
        R"({"status":1,"b":"\\","a":0.00000000000000000001E-0002147483639})",
        R"({"status":1,"a":)" + repeated("9", 400) + "}",
        repeated("[", 100'000),
        repeated(R"({"a":)", 100'000),
    };
    for (const std::string& json : cases) {
        const Reply reply(json.c_str());
        EXPECT_FALSE(reply.isReadable()) << json.substr(0, 80);
        EXPECT_EQ(reply.status(), 0);
    }
}

TEST(Replies, OneThatIsCutOffAnywhereIsUnreadable) {
    const std::string whole = R"({"status":-1,"message":"Lỗi \u00e9 😀","a":[{"b":-1.5e3},null]})";
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        EXPECT_EQ(Reply(whole.substr(0, length).c_str()).isReadable(), length == whole.size());
    }
}

TEST(Replies, WhatIsOddButSoundIsRead) {
    const std::string deep = repeated("[", 100'000) + repeated("]", 100'000);
    // Nesting of this depth is fine once it is closed, 1e-400 rounds to 0, and the exponent that
    // is refused as a number is harmless inside a text.
    const std::string json = R"( {"deep":)" + deep + R"(,"tiny":1e-400,"id":9223372036854775807,
        "least":-2147483648,"text":"\"1e-2147483639 \ud83d\ude00","none":null} )";
    const Reply reply(json.c_str());
    EXPECT_EQ(reply.number("tiny"), 0);
    EXPECT_EQ(reply.integer64("id"), INT64_MAX);
    EXPECT_EQ(reply.integer("least"), INT32_MIN);
    EXPECT_EQ(reply.text("text"), "\"1e-2147483639 😀");
    EXPECT_EQ(reply.integerOrNull("none"), 0);
    EXPECT_EQ(reply.textOrNull("none"), "");
    EXPECT_EQ(reply.optionalInteger("text"), std::nullopt);
    EXPECT_EQ(reply.optionalText("absent"), std::nullopt);
    EXPECT_FALSE(reply.hasList("none"));
    EXPECT_TRUE(reply.isReadable());
}

TEST(Replies, ReadingAMissingMistypedOrTooLargeMemberMakesTheWholeUnreadable) {
    using Values = std::vector<std::string>;
    // The integers lie one beyond the 32-bit or 64-bit limits, 1.0 and 1e2 do not count as
    // integers although their values are whole, and a list may hold nothing but objects. The last
    // row fails inside a nested object and must spoil the outer reply as well.
    const std::pair<std::function<void(const Reply&)>, Values> cases[] = {
        {[](const Reply& reply) { reply.integer("a"); },
         {"1.0", "1e2", "2147483648", "-2147483649", R"("1")", "true", "null"}},
        {[](const Reply& reply) { reply.integer64("a"); },
         {"1.0", "9223372036854775808", "-9223372036854775809"}},
        {[](const Reply& reply) { reply.number("a"); }, {"99e308", R"("1")", "null"}},
        {[](const Reply& reply) { reply.text("a"); }, {"1", "null", "[]"}},
        {[](const Reply& reply) { reply.textOrNull("a"); }, {"1"}},
        {[](const Reply& reply) { reply.integerOrNull("a"); }, {R"("")"}},
        {[](const Reply& reply) { reply.list("a"); }, {"{}", "null", "[{},1]", "[[]]"}},
        {[](const Reply& reply) { reply.object("a").text("b"); }, {"{}", "[]", "1"}},
    };
    for (const auto& [read, values] : cases) {
        // The empty object covers the missing member for each reader.
        Values texts{"{}"};
        for (const std::string& value : values) texts.push_back(R"({"a":)" + value + "}");
        for (const std::string& json : texts) {
            const Reply reply(json.c_str());
            read(reply);
            EXPECT_FALSE(reply.isReadable()) << json;
        }
    }
}

}  // namespace
}  // namespace test
