#include "ParserData/ParserJson.h"
#include "ParserData/ParserXml.h"
#include "Support/GameTest.h"

namespace test {
namespace {

std::string repeat(const std::string& text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

using Parsers = GameTest;

TEST_F(Parsers, ScoresAreReadInOrderOrNotAtAll) {
    const std::string first = R"({"user":{"id":"1","name":"An"},"score":30})";
    const auto scores = ParserJson::getListScore(
        ("[" + first + R"(,{"user":{"id":"2","name":"Binh"},"score":-4}])").c_str());
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0]->userName, "An");
    EXPECT_EQ(scores[1]->userId, "2");
    EXPECT_EQ(scores[1]->score, -4);

    for (const std::string& json :
         {first, "[" + first, "[" + first + R"(,{"score":1}])", repeat("[", 100'000)}) {
        EXPECT_TRUE(ParserJson::getListScore(json.c_str()).empty()) << json.substr(0, 80);
    }
}

TEST_F(Parsers, StatusAndTextsSurviveOtherTypes) {
    EXPECT_EQ(ParserJson::getStatusSendCard(R"({"status":0})"), 0);
    for (const char* json : {"[1]", R"({"status":"1"})", R"({"status":4294967297})"}) {
        EXPECT_EQ(ParserJson::getStatusSendCard(json), -1) << json;
    }
    EXPECT_THAT(phone.log, testing::Not(testing::Contains(testing::HasSubstr("Parse Err"))));
    EXPECT_EQ(ParserJson::getStatusSendCard(R"({"status":1)"), -1);
    EXPECT_THAT(phone.log, testing::Contains(testing::HasSubstr("Parse Err")));

    const Reply reply(R"({"name":"An","phone":null})");
    EXPECT_EQ(ParserJson::getString(reply.object("name")), "An");
    EXPECT_EQ(ParserJson::getString(reply.object("phone")), "");
}

TEST_F(Parsers, UserIdIsTheFirstNodesNumberWhateverTheBytes) {
    const auto nested = [](const std::string& opening, int depth) {
        return "<id>5" + repeat(opening, depth) + repeat("</a>", depth) + "</id>";
    };
    const std::pair<std::string, int> cases[] = {
        {R"(<?xml version="1.0"?><int xmlns="x">42abc</int><int>7</int>)", 42},
        {"<id>none</id>", 0},
        {"<id/>", 0},
        {"", -1},
        {"<!-- nothing -->", -1},
        {"<id>42", -1},
        {"<id>&#x110000;</id>", -1},
        {"\xFF<", -1},
        {"<id>4294967338</id>", -1},
        {nested("<a>", ParserXml::kMaxOpeningTags - 1), 5},
        {nested("<a>", 100'000), -1},
        {nested("<a b='</a>'>", 100'000), -1},
    };
    for (const auto& [xml, id] : cases) {
        EXPECT_EQ(ParserXml::getUserId(xml.c_str()), id) << xml.substr(0, 80);
    }
}

}  // namespace
}  // namespace test
