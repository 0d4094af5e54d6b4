/*
 * Checks that textures are cached, shared and freed, and that files which are damaged, too large
 * or of another kind are refused. Cases that need a special file write it to a temporary path,
 * which the fixture removes afterwards.
 */
#include "Render/Texture.h"

#include <unistd.h>
#include <filesystem>

#include "RenderTest.h"

namespace engine {
namespace {

class Textures : public test::RenderTest {
protected:
    ~Textures() override { std::filesystem::remove(file); }

    // The process number keeps tests that run side by side from sharing the file. The name says
    // JPEG although PNG is written into it, so loading must go by the content.
    const std::string file = testing::TempDir() + "picture" + std::to_string(getpid()) + ".jpg";
};

TEST_F(Textures, AreSharedAndFreedOnceUnused) {
    const Shared<Texture> held = Texture::load("login/bg.jpg");
    // The temporary handle is gone after this line, so only the cache can keep the texture alive
    // until releaseUnused.
    const Weak<Texture> unused = Texture::load("login/logo.png");
    ASSERT_TRUE(held && unused);

    Texture::releaseUnused();
    EXPECT_FALSE(unused);
    EXPECT_EQ(Texture::load("login/bg.jpg"), held);
}

TEST_F(Textures, FileThatFailedIsTriedAgainAndKnownByItsContent) {
    // This failure must not be remembered, or the load after the file is written would fail too.
    EXPECT_FALSE(Texture::load(file));
    ASSERT_TRUE(savePng(Image::blank(3, 2), file));
    ASSERT_TRUE(Texture::load(file));
    EXPECT_EQ(Texture::load(file)->size(), (Size{3, 2}));
}

TEST_F(Textures, RefuseOtherFormatsAndCutOffFiles) {
    const std::string png = contentOf("login/logo.png");
    for (const std::string& bytes :
         {std::string(), std::string("P5 1 1 255 x"), png.substr(0, 20),
          png.substr(0, png.size() / 2), contentOf("login/bg.jpg").substr(0, 30)}) {
        EXPECT_FALSE(Texture::decode(bytes)) << bytes.size();
    }
}

TEST_F(Textures, RefuseHugePictures) {
    ASSERT_TRUE(savePng(Image::blank(1, kMaxImageSide + 1), file));
    EXPECT_FALSE(Texture::load(file));

    std::string jpeg = contentOf("login/usa.jpg");
    ASSERT_TRUE(Texture::decode(jpeg));
    // In a baseline JPEG the marker FF C0 is followed by two bytes of length and one of precision,
    // then the height, high byte first. Setting that byte to 0x20 claims at least 8192 rows.
    const std::size_t height = jpeg.find("\xff\xc0") + 5;
    jpeg[height] = 0x20;
    EXPECT_FALSE(Texture::decode(jpeg));
}

}  // namespace
}  // namespace engine
