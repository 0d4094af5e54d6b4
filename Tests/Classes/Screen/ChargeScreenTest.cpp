/*
 * Follows a purchase by card, text message or store from the tap to the record or credit it
 * produces, and checks that the amounts on the screen agree with the sale in force. Tests set the
 * sale and switches, open the screen, then play the servers, the Java side and the clock by hand.
 * Transaction ids are built from the device name and the current time, so an expected id has to be
 * taken before the clock moves on. The remaining tests cover the table of rates, the keyboard and
 * touches that must not buy.
 */
#include "Screen/ChargeScreen.h"

#include <limits>

#include "Classes/Payment/PaymentTest.h"
#include "Screen/DialogTigia.h"
#include "Support/Packages.h"

namespace test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;

struct Charge : PaymentTest {
    void open() { phone.open(ChargeScreen::create()); }

    void openRates() {
        phone.tap("Rate");
        phone.settle();
    }

    // Plays the servers from the first poll to the credit.
    void expectToBeCredited(const std::string& id) {
        // Two ticks are needed: the first sends the poll, whose reply carries the 500 coins, and
        // the second sends the charge request for that amount. The balance must start at 1000 for
        // the final 1500 to hold.
        phone.advance(kTick);
        expectPoll(id).reply(session(1, id, 500));
        EXPECT_FALSE(phone.dialog());
        EXPECT_TRUE(phone.settings.flag("damusvatpham"));
        phone.advance(kTick);
        server.expect("chargemoney?tranid=" + id + "&id=7&money=500&language=0&type=1")
            .reply(credit(1, id, 500));
        EXPECT_EQ(account().money, 1500);
    }
};

TEST_F(Charge, ByCard) {
    open();
    phone.tapPicture("charge/card_mb.png");
    // The ampersand would start a new query parameter if it were sent raw. It has to arrive as
    // %26, while the equals sign may stay as it is.
    phone.type("Seri", "111&x=1");
    // With the card code still empty, OK must give a toast and send nothing.
    phone.tap("OK");
    EXPECT_EQ(phone.takeToast(), (SeenToast{"Please enter complete information.", 3}));
    EXPECT_THAT(server.pending(), IsEmpty());

    phone.type("Mã thẻ", "222");
    phone.tap("OK");
    const std::string id = "device1" + now();
    server
        .expect("http://pay.test:7982/paymentgame/naptien/paycard?deviceid=device1&trandId=" + id +
                "&cardSeri=111%26x=1&provider=VMS&cardCode=222&gameid=99")
        .reply(R"({"status":1})");
    EXPECT_TRUE(phone.shows(kProcessing));
    // The record holds the transaction id, the user id 7 and the time, and is what the later polls
    // work from.
    EXPECT_EQ(pending(), id + ",7," + now());
    expectToBeCredited(id);
}

TEST_F(Charge, BySms) {
    open();
    phone.tap("SMS 15K");
    server.expect("getsyntax?").reply(kSyntaxes);
    EXPECT_EQ(java.last("sendSms"), "sendSms(8715, KICK15 device1" + now() + ")");
    // The message was not sent, so this attempt must not stand in the way of the next one. The
    // tick also moves the clock, which gives the second attempt an id of its own.
    smsResult(0);
    phone.advance(kTick);

    // No second getsyntax reply is given, so this message has to be built from the syntaxes
    // already received.
    phone.tap("SMS 10K");
    const std::string id = "device1" + now();
    EXPECT_EQ(java.last("sendSms"), "sendSms(8610, KICK10 " + id + ")");
    smsResult(1);
    expectToBeCredited(id);
}

TEST_F(Charge, FromTheStoreEvenWhenTheResultComesAfterTheScreenHasGone) {
    // A sale is a percentage of the normal credit: 400.000 at 150 becomes 600.000, and the badge
    // shows the 50 above 100.
    application().setSaleOff(150);
    open();
    phone.tapPicture("charge/card_inapp.png");
    EXPECT_THAT(phone.texts(), IsSupersetOf({"400.000", "600.000", "+50%"}));
    phone.tap("1.99$");
    EXPECT_EQ(java.last("purchaseWithConsume"),
              "purchaseWithConsume(com.quillon.kickora.package2)");

    // The screen is gone before the store answers, so the payment has to be recorded without it,
    // still with the sale amount of 600000.
    phone.pressBack();
    phone.settle();
    EXPECT_FALSE(phone.screen<ChargeScreen>());
    storeResult(1, "com.quillon.kickora.package2");
    EXPECT_EQ(paid(), "device1" + now() + ",7,600000,2");
}

TEST_F(Charge, WithoutTheFullOfferOnlyTheStoreCanBeReached) {
    application().isShowFull = 0;
    application().setSaleOff(50);
    open();
    // The match is exact, so it also rules out the other ways to pay and any badge. At a sale of
    // 50 the amounts are halved, for example 200.000 to 100.000.
    EXPECT_THAT(phone.texts(),
                testing::UnorderedElementsAre("Charge", "Choose type of payment", "100.000",
                                              "0.99$", "200.000", "1.99$", "500.000", "4.99$"));
    // These points lie where controls would be with the full offer; touching them must neither
    // open a dialog nor leave the store packages.
    for (const Point hidden : {Point{660, 1140}, {140, 913}, {250, 766}}) phone.tap(hidden);
    EXPECT_FALSE(phone.dialog());
    EXPECT_TRUE(phone.shows("0.99$"));
}

// The payment server credits a message at its face value times the sale, and nothing for a sale
// that leaves nothing.
TEST_F(Charge, EachPackageShowsWhatItsPurchaseCredits) {
    // The badge appears only above 100. At 80 the amounts shrink without one, so 100.000 becomes
    // 80.000, and both 0 and -20 give 0 instead of a negative credit.
    const struct {
        int saleOff;
        PackageLook sms10k, sms15k;
        std::array<PackageLook, kStoreProducts.size()> store;
    } cases[] = {
        {150,
         {"150.000", "+50%"},
         {"225.000", "+50%"},
         {{{"300.000", "+50%"}, {"600.000", "+50%"}, {"1.500.000", "+50%"}}}},
        {100,
         {"100.000", ""},
         {"150.000", ""},
         {{{"200.000", ""}, {"400.000", ""}, {"1.000.000", ""}}}},
        {80,
         {"80.000", ""},
         {"120.000", ""},
         {{{"160.000", ""}, {"320.000", ""}, {"800.000", ""}}}},
        {0, {"0", ""}, {"0", ""}, {{{"0", ""}, {"0", ""}, {"0", ""}}}},
        {-20, {"0", ""}, {"0", ""}, {{{"0", ""}, {"0", ""}, {"0", ""}}}},
    };
    for (const auto& [saleOff, sms10k, sms15k, store] : cases) {
        SCOPED_TRACE(saleOff);
        application().setSaleOff(saleOff);
        open();
        EXPECT_EQ(lookOfPackage(phone, "SMS 10K"), sms10k);
        EXPECT_EQ(lookOfPackage(phone, "SMS 15K"), sms15k);

        phone.tapPicture("charge/card_inapp.png");
        for (std::size_t i = 0; i < kStoreProducts.size(); ++i) {
            const auto look = lookOfPackage(phone, kStoreProducts[i].price);
            ASSERT_TRUE(look);
            EXPECT_EQ(look, store[i]);
            phone.tap(kStoreProducts[i].price);
            storeResult(1, kStoreProducts[i].id);
            // The expected credit is read back from the label, which ties what the player saw to
            // what is recorded.
            EXPECT_THAT(paid(),
                        MatchesRegex("device1[0-9]+,7," + std::to_string(look->credit()) + ",2"));
            // Records pile up in this text and the pattern must match all of it, so it is emptied
            // before the next purchase.
            paid().clear();
        }
        phone.pressBack();
        phone.settle();
    }
}

// A return to the app after half an hour asks for the sale again. The player stays where they were.
TEST_F(Charge, ThePackagesFollowASaleThatChangesWhileTheScreenIsOpen) {
    // Looks the label up on each call, because a change of sale may move or replace it.
    const auto buttonY = [this] { return Phone::centreOf(phone.label("0.99$")).y; };
    const auto struckOut = [this] { return phone.pictures("charge/line.png").size(); };
    application().setSaleOff(150);
    open();
    phone.tapPicture("charge/card_inapp.png");
    const float onSaleY = buttonY();
    EXPECT_EQ(struckOut(), 3);
    // A finger that pressed the old amount.
    phone.press(Phone::centreOf(phone.label("0.99$")));
    // The sale changes between press and release. The release must not buy, or the player would
    // get 200.000 after pressing 300.000.
    saleBecomes(100);
    phone.release(Phone::centreOf(phone.label("0.99$")));
    EXPECT_EQ(java.last("purchaseWithConsume"), "");
    EXPECT_EQ(lookOfPackage(phone, "0.99$"), (PackageLook{"200.000", ""}));
    // Without a sale there is no struck-out amount, and the button sits 40 higher. It returns to
    // its old place when the sale does.
    EXPECT_EQ(buttonY(), onSaleY + 40);
    EXPECT_EQ(struckOut(), 0);
    phone.tap("0.99$");
    storeResult(1, kStoreProducts[0].id);
    EXPECT_EQ(paid(), "device1" + now() + ",7,200000,2");

    saleBecomes(120);
    EXPECT_EQ(lookOfPackage(phone, "4.99$"), (PackageLook{"1.200.000", "+20%"}));
    EXPECT_EQ(buttonY(), onSaleY);
    EXPECT_EQ(struckOut(), 3);
    EXPECT_FALSE(phone.shows("SMS 10K"));
    phone.tap("4.99$");
    storeResult(1, kStoreProducts[2].id);
    // The newest record comes first and a semicolon parts it from the one before, so only the
    // start is compared.
    EXPECT_THAT(paid(), testing::StartsWith("device1" + now() + ",7,1200000,2;"));

    phone.tapPicture("charge/card_sms.png");
    saleBecomes(100);
    EXPECT_EQ(lookOfPackage(phone, "SMS 15K"), (PackageLook{"150.000", ""}));
    saleBecomes(130);
    EXPECT_EQ(lookOfPackage(phone, "SMS 15K"), (PackageLook{"195.000", "+30%"}));

    // A change of sale must not rebuild the card form, or the typed serial would be lost. The
    // hidden message packages still have to show the new amounts when they are opened again.
    phone.tapPicture("charge/card_vn.png");
    phone.type("Seri", "111");
    saleBecomes(100);
    EXPECT_TRUE(phone.shows("111"));
    EXPECT_FALSE(phone.shows("SMS 15K"));
    phone.tapPicture("charge/card_sms.png");
    EXPECT_EQ(lookOfPackage(phone, "SMS 15K"), (PackageLook{"150.000", ""}));
}

TEST_F(Charge, AnOpenTableOfRatesFollowsTheSale) {
    application().setSaleOff(120);
    open();
    openRates();
    saleBecomes(100);
    ASSERT_TRUE(phone.dialog<DialogTigia>());
    EXPECT_TRUE(phone.shows("Sale off (0%)"));
    // Normal and sale amounts are equal at 100, so 5.000.000 stands in both columns and the
    // 6.000.000 of the 120 sale is gone.
    EXPECT_EQ(std::ranges::count(phone.texts(), "5.000.000"), 2);
    EXPECT_FALSE(phone.shows("6.000.000"));

    saleBecomes(150);
    EXPECT_THAT(phone.texts(),
                IsSupersetOf({"Sale off (50%)", "5.000.000", "7.500.000", "150.000"}));
    // One tap closes it, which shows that the updates did not stack a second table on the first.
    phone.tap(Point{360, 100});
    EXPECT_FALSE(phone.dialog());
}

TEST_F(Charge, NeitherHiddenControlsNorASlippedFingerBuyAnything) {
    open();
    openRates();
    phone.pressBack();
    const Point button = Phone::centreOf(phone.label("SMS 10K"));
    // A slip of 25 units turns the tap into a drag. A purchase would show up as a pending
    // getsyntax request.
    phone.drag(button, button + Point{25, 0});
    // The serial field, the OK button and the third store package.
    for (const Point hidden : {Point{360, 590}, {360, 380}, {640, 434}}) phone.tap(hidden);

    EXPECT_FALSE(phone.display.isKeyboardShown);
    EXPECT_EQ(phone.takeToast(), SeenToast{});
    EXPECT_EQ(java.last("purchaseWithConsume"), "");
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(Charge, TheKeyboardLiftsTheFormAndHidesTheBanner) {
    open();
    phone.tapPicture("charge/card_vt.png");
    phone.tap("Mã thẻ");
    for (const bool shown : {true, false}) {
        fromJava::showHideKeyboard(shown, 600);
        phone.settle();
        // The loop value is the expected result of both comparisons: lifted and banner off while
        // the keyboard is shown, neither once it has gone.
        EXPECT_EQ(phone.screen<ChargeScreen>()->getLayer()->position().y > 0, shown);
        EXPECT_EQ(java.last("showAdvBannerAuto") == "showAdvBannerAuto(false)", shown);
    }
}

TEST_F(Charge, TheRatesCloseOnlyOnATapOutside) {
    application().setSaleOff(120);
    open();
    openRates();
    EXPECT_THAT(phone.texts(), IsSupersetOf({"Sale off (20%)", "500.000", "5.000.000", "6.000.000",
                                             "10.000", "120.000"}));
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(false)");

    // A tap inside and two drags must leave the table open, even where the finger starts at the
    // point that closes it when tapped.
    phone.tap(Point{235, 394});
    phone.drag({360, 100}, {380, 100});
    phone.drag({360, 275}, {360, 290});
    ASSERT_TRUE(phone.dialog<DialogTigia>());
    phone.tap(Point{360, 100});
    EXPECT_FALSE(phone.dialog());
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(true)");
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(Charge, SaleAmountsDoNotWrap) {
    // The largest int as a percentage makes 150.000 into 2147483647 * 1500 = 3.221.225.470.500,
    // far beyond 32 bits. The table goes higher still, with 5.000.000 giving 2147483647 * 50000.
    application().setSaleOff(std::numeric_limits<int>::max());
    open();
    EXPECT_TRUE(phone.shows("3.221.225.470.500"));
    openRates();
    EXPECT_TRUE(phone.shows("107.374.182.350.000"));
}

}  // namespace
}  // namespace test
