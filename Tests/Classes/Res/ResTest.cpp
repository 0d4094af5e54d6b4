/*
 * Checks the resource tables against the files and fonts they depend on, and the two languages
 * against each other. The tables are walked whole, so a new picture or text is covered without a
 * change here. The language is shared state set by initRes and read by getString, so a test has to
 * set it before it reads a text.
 */
#include "Res/Res.h"

#include <gmock/gmock.h>
#include <regex>

#include "Core/ResourceFolder.h"
#include "Core/Utf.h"
#include "Render/Texture.h"
#include "Render/Typeface.h"
#include "Res/Style.h"
#include "Res/Tables.h"
#include "Services/Files.h"
#include "Support/Stage.h"

namespace test {
namespace {

TEST(Resources, EveryPictureDecodesAndIsOfTheKindThatItsNameSays) {
    const Stage stage;
    std::vector<std::string> paths(ResDefault::R_Img.begin(), ResDefault::R_Img.end());
    paths.insert(paths.end(), picture::kAll.begin(), picture::kAll.end());
    for (const std::string& path : paths) {
        // A file that cannot be read becomes an empty string and fails the signature check with
        // its path in the message. Decoding is checked apart, since a file can begin correctly and
        // still be damaged.
        const std::string bytes = engine::readFile(engine::resourcePath(path)).value_or("");
        EXPECT_TRUE(bytes.starts_with(path.ends_with(".jpg") ? "\xFF\xD8" : "\x89PNG")) << path;
        EXPECT_TRUE(engine::Texture::load(path)) << path;
    }
}

TEST(Resources, EveryFontHasEveryCharacterOfBothLanguages) {
    const Stage stage;
    std::string texts;
    for (const std::string_view text : ResDefault::R_String) texts += text;
    for (const std::string_view text : ResEn::R_String) texts += text;
    // Line breaks are not drawn, so a font need not have a glyph for them.
    std::erase(texts, '\n');

    const engine::Typeface& fallback = engine::Typeface::get("");
    for (const std::string file : {font::kRegular, font::kBold, font::kTitle, ""}) {
        const engine::Typeface& face = engine::Typeface::get(file);
        // A named font that came back as the fallback would pass the glyph check on the fallback's
        // strength, so only the empty name may give that object.
        EXPECT_EQ(&face == &fallback, file.empty()) << file;
        // U+FDD0 is a Unicode noncharacter that no font should claim. It must be the one left
        // over, which proves that has() can answer no.
        std::u32string missing = engine::toUtf32(texts + "\uFDD0");
        std::erase_if(missing, [&](char32_t character) { return face.has(character); });
        EXPECT_EQ(missing, U"\uFDD0") << file;
    }
}

TEST(Resources, EveryTextIsInBothLanguagesWithTheSameFormatFields) {
    const auto fields = [](std::string_view text) {
        // Fields are captured and put back, while other characters match with an empty group and
        // vanish. "%d of %ld%%" becomes "%d%ld%%", so a changed type or order shows as a
        // difference.
        static const std::regex field("(%(?:%|l*[a-z]))|[^%]");
        return std::regex_replace(std::string(text), field, "$1");
    };
    for (int id = 0; id < kTextCount; ++id) {
        EXPECT_FALSE(ResDefault::R_String[id].empty() || ResEn::R_String[id].empty()) << id;
        EXPECT_EQ(fields(ResDefault::R_String[id]), fields(ResEn::R_String[id])) << id;
    }
}

// Among them those whose English words are alike, so that an entry out of place would pass unseen.
TEST(Resources, TextsHoldTheirOwnWordsInBothLanguages) {
    const struct {
        int id;
        std::string english, vietnamese;
    } cases[] = {
        {6, "An error occurred. Please try again.", "Đã xảy ra lỗi. Vui lòng thử lại."},
        {7, "Infomation", "Thông báo"},
        {53, "Infomation", "Thông tin"},
        {76, "Rate", "Đánh giá"},
        {78, "Rate", "Tỉ giá"},
        {80, "NO", "STT"},
        {83, "NO", "STT"},
    };
    for (const auto& [id, english, vietnamese] : cases) {
        Res::initRes(0);
        EXPECT_EQ(Res::getString(static_cast<Text>(id)), english) << id;
        Res::initRes(1);
        EXPECT_EQ(Res::getString(static_cast<Text>(id)), vietnamese) << id;
    }
}

TEST(Resources, AnyLanguageButEnglishIsVietnamese) {
    // English comes last so that it has to replace a Vietnamese choice, not merely be the starting
    // state.
    for (const int language : {1, 2, -1, 0}) {
        Res::initRes(language);
        EXPECT_EQ(Res::getString(Text::Close), language == 0 ? "Close" : "Đóng");
    }
    EXPECT_EQ(Res::getSound(0), "");
}

}  // namespace
}  // namespace test
