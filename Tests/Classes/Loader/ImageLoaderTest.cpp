/*
 * Loads pictures into rows and checks placement, the cache on disk and the download queue. A
 * picture replaces the child tagged kSlot and takes over its position, anchor and z-order.
 * Downloads are cached under the Base64 form of the URL, and a later load of the same URL is
 * placed from there without a request. The outcomes string collects the callbacks in order, so a
 * test can also see that none ran.
 */
#include "Loader/ImageLoader.h"

#include <filesystem>

#include "Support/GameTest.h"
#include "Support/Pictures.h"
#include "Widgets/CircleClip.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSlot = 3;

struct RemotePictures : GameTest {
    RemotePictures() {
        phone.startLoggedIn();
        server.waiting.clear();
    }

    static Shared<Node> makeRow(int index = 0) {
        auto row = Node::create();
        row->setTag(index);
        Node* placeholder = row->add(Node::create(), {30, 40}, 2);
        placeholder->setTag(kSlot);
        placeholder->setAnchor(kMiddleLeft);
        return row;
    }
    void load(const Shared<Node>& target, const std::string& url) {
        // The row's present tag goes along as its index; if the tag differs when the picture
        // arrives, the row counts as reused.
        ImageLoader::loadRectImage(
            target.get(), url, kSlot, 80, 60, target->tag(), {},
            [this](Node*) { outcomes += "placed "; }, [this] { outcomes += "error "; });
    }
    std::vector<std::string> cachedFiles() const {
        std::vector<std::string> names;
        // Passing an error code makes a cache folder that does not exist yet read as empty, where
        // the other overload would throw.
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(cache, error)) {
            names.push_back(file.path().filename());
        }
        return names;
    }

    const std::string cache = phone.services.writableFolder + "/money";
    const std::string png = pngOfSize(40, 30);
    const Shared<Node> row = makeRow();
    std::string outcomes;
};

TEST_F(RemotePictures, OneTakesThePlaceOfItsPlaceholderShrunkButNeverEnlarged) {
    // The limit is 80 x 60 and the smaller ratio wins: 160 x 80 gives min(0.5, 0.75) = 0.5, 80 x
    // 240 gives min(1, 0.25) = 0.25, and 40 x 30 would have to grow, so it stays at 1.
    const std::tuple<int, int, float> cases[] = {{40, 30, 1}, {160, 80, 0.5}, {80, 240, 0.25}};
    for (const auto& [width, height, scale] : cases) {
        const std::string url = std::to_string(width);
        load(row, url);
        server.expect(url).reply(pngOfSize(width, height));
        ASSERT_EQ(row->children().size(), 1u);
        const Sprite* logo = row->childByTag<Sprite>(kSlot);
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->scaledSize(), (Size{width * scale, height * scale}));
        EXPECT_EQ(logo->position(), (Point{30, 40}));
        EXPECT_EQ(logo->anchor(), kMiddleLeft);
        EXPECT_EQ(logo->zOrder(), 2);
    }
    EXPECT_EQ(server.connectTimeout, 15s);
    EXPECT_EQ(server.readTimeout, 30s);
}

TEST_F(RemotePictures, ACircleShowsTheMiddleSquareAndStaysRoundOnATallScreen) {
    phone.display.pixels = {720, 2400};
    ImageLoader::loadCircleImage(row.get(), "face", kSlot, 40);
    server.expect("face").reply(pngOfSize(300, 200));
    const auto* circle = row->childByTag<engine::CircleClip>(kSlot);
    ASSERT_TRUE(circle);
    // On this screen a canvas unit is twice as tall as it is wide, so a round picture needs 80 x
    // 40. The frame below is the middle square of 300 x 200, starting at (300 - 200) / 2 = 50.
    EXPECT_EQ(circle->scaledSize(), (Size{80, 40}));
    const auto& face = dynamic_cast<const Sprite&>(*circle->children().at(0));
    EXPECT_EQ(face.frame(), (Rect{50, 0, 200, 200}));
    EXPECT_FLOAT_EQ(face.scaledSize().width, 80);
}

TEST_F(RemotePictures, ACachedOneIsPlacedAtOnceAlsoInTheNextRun) {
    const auto otherRow = makeRow(1);
    load(row, "ab?");
    load(otherRow, "ab?");
    server.expect("ab?").reply(png);
    // Both loads were made before a file existed, so there are two downloads. This body is no
    // picture, yet the second row gets one, because it is placed from the file already stored.
    server.expect("ab?").reply("The file of the first reply is kept");
    EXPECT_THAT(cachedFiles(), ElementsAre("YWI_.png"));
    EXPECT_EQ(engine::readFile(cache + "/YWI_.png"), png);

    phone.restart();
    load(makeRow(), "ab?");
    EXPECT_EQ(outcomes, "placed placed placed ");
}

TEST_F(RemotePictures, ALateOneIsCachedButNotPlacedInARowThatIsReusedOrGone) {
    load(row, "reused");
    load(makeRow(), "gone");
    row->setTag(7);
    server.expect("reused").reply(png);
    server.expect("gone").reply(png);
    EXPECT_EQ(outcomes, "");
    EXPECT_FALSE(row->childByTag<Sprite>(kSlot));
    EXPECT_EQ(cachedFiles().size(), 2u);
}

TEST_F(RemotePictures, AFailureLeavesNoFileAndTheNextRequestDownloadsAgain) {
    const std::pair<std::string, int> cases[] = {
        {"", 0}, {png, 404}, {"", 200}, {"<html>Log in</html>", 200}, {png.substr(0, 40), 200}};
    for (const auto& [body, status] : cases) {
        load(row, "abc");
        server.expect("abc").reply(body, status);
        EXPECT_EQ(std::exchange(outcomes, {}), "error ");
        EXPECT_THAT(cachedFiles(), IsEmpty());
    }

    // Plants a damaged file under the cache name of "abc". The first load fails on it without a
    // request, and the second finds it gone and downloads.
    ASSERT_TRUE(engine::writeFile(cache + "/YWJj.png", png.substr(0, 40)));
    load(row, "abc");
    load(row, "abc");
    server.expect("abc").reply(png);
    EXPECT_EQ(outcomes, "error placed ");
}

TEST_F(RemotePictures, AnErrorPageThatCameForARowThatIsGoneDoesNotCostTheNextRowItsPicture) {
    load(makeRow(), "abc");
    // The reply has to be checked even with no row left to show it; a stored error page would make
    // the next load fail.
    server.expect("abc").reply("<html>Log in</html>");
    ASSERT_THAT(cachedFiles(), IsEmpty());
    load(row, "abc");
    server.expect("abc").reply(png);
    EXPECT_EQ(outcomes, "placed ");
}

TEST_F(RemotePictures, OneThatCannotBeStoredLeavesNoDraftAndTheQueueGoesOn) {
    // Base64 turns 300 bytes into 400 characters, more than the 255 that common file systems allow
    // in a name, so the write fails. Neither callback runs, but the next download still starts.
    const std::string tooLongForAName(300, 'a');
    load(row, tooLongForAName);
    load(row, "abc");
    server.expect(tooLongForAName).reply(png);
    EXPECT_EQ(outcomes, "");
    server.expect("abc").reply(png);
    EXPECT_THAT(cachedFiles(), ElementsAre("YWJj.png"));
}

TEST_F(RemotePictures, LeavingAScreenDropsWhatWaitsButNotTheDownloadUnderWay) {
    const std::function<void()> ways[] = {
        [] { application().switchScreen(make<BaseScreen>()); },
        [] { application().switchScreenWithAni(make<BaseScreen>()); },
        [] { application().getCurrentScreen()->finish(); },
    };
    for (const auto& leave : ways) {
        const std::string url = std::to_string(&leave - ways);
        load(row, url);
        load(row, "dropped");
        const Request underWay = server.expect(url);
        leave();
        load(row, "next");
        underWay.reply(png);
        // Failing this one keeps "next" out of the cache, so that the following round has to
        // request it again.
        server.expect("next").fail();
        EXPECT_EQ(std::exchange(outcomes, {}), "placed error ");
        EXPECT_THAT(server.pending(), IsEmpty());
    }
}

}  // namespace
}  // namespace test
