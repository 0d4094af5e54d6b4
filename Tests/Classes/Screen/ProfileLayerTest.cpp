/*
 * Opens the profile tab and checks its header, where the rows lead and which of them depend on the
 * offer or the kind of login. Tests that compare the full list of calls into Java empty the record
 * first, so that calls made while opening the screen do not count.
 */
#include "Screen/Layer/ProfileLayer.h"

#include "Core/ResourceFolder.h"
#include "Helper/FromJava.h"
#include "ProfileTest.h"
#include "Screen/ChargeScreen.h"
#include "Screen/HistoryScreen.h"
#include "Screen/LoginScreen.h"
#include "Screen/RankScreen.h"
#include "Screen/StatisticsScreen.h"
#include "Screen/TopScreen.h"
#include "Services/Files.h"

namespace test {
namespace {

using testing::IsEmpty;

struct Profile : ProfileTest {
    // The waiting requests are moved out before they are failed, so a request sent in answer to a
    // failure cannot disturb the loop. Back then returns to the profile for the next row.
    template <class Screen>
    void expectRowOpens(const std::string& text) {
        tapRow(text);
        EXPECT_TRUE(phone.screen<Screen>()) << text;
        for (const Request& request : std::exchange(server.waiting, {})) request.fail();
        phone.pressBack();
        phone.settle();
    }
};

TEST_F(Profile, TheHeaderShowsTheAccountAndTheBalanceIsFreshOnEveryVisit) {
    const std::string name(60, 'W');
    openProfile({{"username", '"' + name + '"'}, {"phone", R"("0912345678")"}});
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"1.000,0", "K7", "0912345678"}));
    EXPECT_EQ(phone.label(name)->lineCount(), 2);

    phone.tap("Tournament");
    phone.settle();
    // Changed while another tab is shown, so the new balance appears only if the next visit reads
    // the account again.
    account().money = 700;
    phone.tap("Profile");
    phone.settle();
    EXPECT_TRUE(phone.shows("700,0"));
}

TEST_F(Profile, EachRowLeadsWhereItSays) {
    openProfile({{"racingtop", R"("Summer race")"}});
    expectRowOpens<HistoryScreen>("History");
    expectRowOpens<TopScreen>("Summer race");
    expectRowOpens<RankScreen>("Rank");
    expectRowOpens<StatisticsScreen>("Statistics");
    expectRowOpens<ChargeScreen>("Charge");

    java.takeCalls();
    for (const char* row : {"Contact", "Invite Friend", "Share", "Rate"}) tapRow(row);
    EXPECT_THAT(java.takeCalls(), testing::ElementsAre("showFanpage(42, https://fans.test/kickora)",
                                                       "inviteFriends()", "share()", "rate()"));
}

TEST_F(Profile, ChargingIsNotSupportedWithoutTheFullOffer) {
    openProfile({{"isshowfull", "0"}});
    tapRow("Charge");
    EXPECT_TRUE(phone.shows("\nThis function not support on Android.\n\n"));
}

TEST_F(Profile, RowsBehindTheBarsAndTheBannerAreOutOfReach) {
    java.bannerHeight = 100;
    openProfile();
    scrollBy(700);
    scrollBy(700);
    java.takeCalls();
    // After scrolling, these heights lie behind the bars and the banner, where a row underneath
    // must not react.
    for (const float y : {990.f, 1060.f, 1100.f, 1190.f}) {
        phone.tap(Point{360, y});
        phone.settle();
    }
    EXPECT_TRUE(phone.shows("Logout"));
    EXPECT_FALSE(phone.dialog());
    EXPECT_THAT(java.takeCalls(), IsEmpty());
}

TEST_F(Profile, LogoutReturnsToAFilledFormAndASocialPlayerHasAnAvatarButNoPassword) {
    openProfile();
    tapRow("Logout");
    phone.advance(1);
    EXPECT_TRUE(phone.screen<LoginScreen>());
    EXPECT_FALSE(application().isLoggedIn);
    EXPECT_TRUE(phone.shows("player1"));
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(false)");
    // Logging out must not lead straight back in, though the saved name fills the form.
    EXPECT_THAT(server.pending(), IsEmpty());

    phone.tapPicture("login/icon_fb.png");
    // The callback brings no id, so the avatar's address has to be built from the fbid 55 in the
    // login reply.
    fromJava::onLoginFb(1, "", "token", "", "");
    server.expect("loginfb").reply(loginReply({{"fbid", R"("55")"}}));
    phone.advance(1);
    EXPECT_FALSE(phone.shows("Contact"));
    phone.tap("Profile");
    phone.settle();
    EXPECT_THAT(phone.pictures("profile/default_avatar.png"), testing::SizeIs(1));
    server.expect("https://faces.test/55/picture?type=large&width=256&height=256")
        .reply(engine::readFile(engine::resourcePath("login/logo.png")).value_or(""));
    EXPECT_THAT(phone.pictures("profile/default_avatar.png"), IsEmpty());

    tapRow("Rate");
    scrollBy(700);
    EXPECT_EQ(java.last("rate"), "rate()");
    EXPECT_TRUE(phone.shows("Logout"));
    // Logout is in view at the end of the list, so this row is really missing and not just
    // scrolled away.
    EXPECT_FALSE(phone.shows("Change password"));
}

}  // namespace
}  // namespace test
