/*
 * Tests the full-screen advertisement: when it shows, which taps it takes, when it opens the store
 * and when a video replaces it. The order is fixed: load asks for an offer and answers it, then
 * sendPicture answers the request for its picture, and only then can the advertisement appear.
 * Calls into Java are recorded in java.calls, which load empties first, so a check sees what has
 * happened since the latest load.
 */
#include "Adv/AdvHelper.h"
#include "Base/Dialog1Action.h"
#include "Core/ResourceFolder.h"
#include "Res/Res.h"
#include "Services/Files.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPictureUrl = "http://ads.test/a.png";
const std::string kCredit = "showadscomplete?id=7&language=0";

// With isForce at 1 even the close button opens the store.
std::string offer(int isForce = 0) {
    return R"({"linkmarket":"market://a","linkimage":")" + kPictureUrl + R"(","isforce":)" +
           std::to_string(isForce) + "}";
}

struct Interstitial : GameTest {
    Interstitial() { phone.startLoggedIn(); }

    // closeOnTop puts the centre of the close button at a height of 1150, otherwise it is at 50; y
    // counts from the bottom.
    void load(const std::string& reply, bool closeOnTop = true) {
        java.takeCalls();
        application().loadAdvGame(12, closeOnTop);
        server
            .expect(
                "http://ads.test:7982/MiniGame/service/"
                "getadfull?platform=ANDROID&gameId=12&lang=en&orient=0")
            .reply(reply);
    }

    // The bytes must be those of a real picture, since one that cannot be decoded brings a video
    // instead.
    void sendPicture() {
        const std::string file = engine::resourcePath(Res::getImg(Img::Logo));
        server.expect(kPictureUrl).reply(engine::readFile(file).value());
    }

    bool isShown() const { return !phone.pictures(picture::kAdClose).empty(); }
    Point closeButton() const { return phone.centreOf(phone.pictures(picture::kAdClose).at(0)); }
};

TEST_F(Interstitial, ItCoversEverythingUntilATapOpensTheStoreAndEarnsCoins) {
    showNotice("Beneath");
    phone.settle();
    const Point buttonBeneath = phone.centreOf(phone.label("Close"));
    load(offer());
    // The banner is hidden as soon as the offer has come, before its picture is there.
    EXPECT_THAT(java.takeCalls(), ElementsAre("showAdvBannerAuto(false)"));
    sendPicture();
    EXPECT_TRUE(engine::fileExists(phone.services.writableFolder +
                                   "/imgadv/aHR0cDovL2Fkcy50ZXN0L2EucG5n.png"));

    // After 0.4 s the advertisement does not react yet, but it already keeps the tap from the
    // notice beneath. The next test finds it ready after 0.6 s.
    phone.advance(0.4);
    phone.tap(buttonBeneath);
    phone.settle();
    EXPECT_EQ(closeButton().y, 1150);
    phone.press({360, 300});
    EXPECT_EQ(phone.pictures(picture::kAdDownloadPressed).size(), 1u);
    phone.move({360, 600});
    EXPECT_THAT(phone.pictures(picture::kAdDownloadPressed), IsEmpty());
    // Once the finger has left the button, letting go near the place where it went down opens
    // nothing.
    phone.release({360, 321});
    EXPECT_THAT(java.calls, IsEmpty());

    phone.tap(buttonBeneath);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(phone.shows("Beneath"));
    EXPECT_THAT(java.calls, Contains("openUrl(market://a)"));
    EXPECT_THAT(java.calls, Contains("showAdvBannerAuto(true)"));
    server.expect(kCredit).reply(R"({"status":1,"message":"Thanks"})");
    // The reply names no amount; the balance was 1000.
    EXPECT_EQ(account().money, 1500);
}

TEST_F(Interstitial, OnlyAnUnforcedCloseButtonSparesTheStoreAndThePictureIsFetchedOnce) {
    struct Case {
        int isForce;
        Point offset;
        bool opensStore;
    };
    bool isCached = false;
    // Offsets count from the centre of the close button: 40 across and 40 down still hits it, 41
    // up misses it and opens the store.
    for (const Case& each : {Case{0, {40, -40}, false}, {0, {0, 41}, true}, {1, {0, 0}, true}}) {
        load(offer(each.isForce), false);
        // Only the first round finds false here and sends the picture. Later rounds must not ask
        // for it, or the request would still be pending at the end.
        if (!std::exchange(isCached, true)) sendPicture();
        phone.advance(0.6);
        EXPECT_EQ(closeButton().y, 50);
        phone.tap(closeButton() + each.offset);
        EXPECT_FALSE(isShown());
        EXPECT_EQ(std::ranges::count(java.calls, "openUrl(market://a)"), each.opensStore ? 1 : 0);
        server.expect(kCredit);
        EXPECT_THAT(server.pending(), IsEmpty());
    }
}

TEST_F(Interstitial, AVideoStandsInForAnUnusableReply) {
    // In turn: no text, broken JSON, an empty picture link and no "isforce".
    for (const char* reply : {"", "[", R"({"linkmarket":"m","linkimage":"","isforce":0})",
                              R"({"linkmarket":"m","linkimage":"http://ads.test/a.png"})"}) {
        load(reply);
        EXPECT_THAT(java.calls, ElementsAre("showAdvVideo(1)")) << reply;
    }
    AdvHelper::onResult(AdvHelper::kClosed);
    EXPECT_THAT(server.pending(), ElementsAre(kCredit));
}

TEST_F(Interstitial, ABadDownloadDoesNotSpoilTheNextOne) {
    load(offer());
    server.expect(kPictureUrl).reply("Not found", 404);
    EXPECT_THAT(java.calls, ElementsAre("showAdvBannerAuto(false)"));

    load(offer());
    // This download succeeds but is no picture. It must not be kept either, or the third round
    // would send no request for sendPicture to answer.
    server.expect(kPictureUrl).reply("<html>");
    EXPECT_THAT(java.calls, Contains("showAdvVideo(1)"));

    load(offer());
    sendPicture();
    phone.settle();
    EXPECT_TRUE(isShown());
}

}  // namespace
}  // namespace test
