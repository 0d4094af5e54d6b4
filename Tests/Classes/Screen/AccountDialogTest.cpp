/*
 * Exercises the password and phone dialogs that open from the profile page. Input is checked on
 * the phone first, and a refusal is a toast with no request. What passes goes out as
 * updateaccount, with type 1 for a password and type 0 for a phone number, and is stored once the
 * server accepts it. The tests change the fields while a request waits, to prove that the stored
 * value is the one that was sent.
 */
#include "ProfileTest.h"
#include "Support/Forms.h"
#include "Utils/SavedLogin.h"
#include "Utils/md5.h"

namespace test {
namespace {

using testing::IsEmpty;

const std::string kAccepted = R"({"status":1,"message":"Changed"})";

struct PasswordDialog : ProfileTest {
    PasswordDialog() { openProfile(); }

    void fillIn(const std::string& present, const std::string& wanted, const std::string& repeat) {
        tapRow("Change password");
        phone.type("Password", present);
        phone.type("New Password", wanted);
        phone.type("Re Password", repeat);
    }
};

TEST_F(PasswordDialog, TheFirstFailedCheckIsToastedAndNothingIsSent) {
    // The checks run in order: present password, repeat, length. The first row breaks all three,
    // with a present password wrong only in its capital, and the second breaks the last two; each
    // must show just the earliest complaint.
    const std::array<std::string, 4> cases[] = {
        {"Secret1", "a", "b", "Please check password again."},
        {"secret1", "a", "b", "Passwords do not match,"},
        {"secret1", "short", "short", "Password must be at least 6 characters."},
        {"secret1", "", "", "Password must be at least 6 characters."},
    };
    for (const auto& [present, wanted, repeat, complaint] : cases) {
        fillIn(present, wanted, repeat);
        phone.tap("OK");
        EXPECT_EQ(phone.takeToast(), (SeenToast{complaint, 3}));
        phone.tap("Back");
    }
    EXPECT_THAT(server.pending(), IsEmpty());
}

TEST_F(PasswordDialog, OnlyAnAcceptedPasswordIsSavedAndItIsTheOneThatWasSent) {
    fillIn("secret1", "longer", "longer");
    // The typed password must not be readable on the screen.
    EXPECT_FALSE(phone.shows("longer"));
    expectFailuresAreToasted(
        "updateaccount", [&] { phone.tap("OK"); }, 2, 3);
    EXPECT_EQ(savedLogin::credentials().password, "secret1");

    // Neither Back nor new text in the fields may affect the request that is already out.
    phone.tap("OK");
    phone.pressBack();
    overwriteFields(phone, "something else");
    server.expect("updateaccount?text=" + md5("longer") + "&type=1&idusr=7&language=0")
        .reply(kAccepted);
    phone.settle();
    EXPECT_TRUE(phone.shows("Changed"));
    phone.tap("Close");
    EXPECT_FALSE(phone.dialog());

    // A restart logs in from what was saved, so the hash in that request shows which password was
    // kept.
    phone.restart();
    phone.advance(3);
    EXPECT_EQ(server.expect("loginnormal").parameter("password"), md5("longer"));
}

using PhoneDialog = ProfileTest;

TEST_F(PhoneDialog, ANumberIsTenToThirteenDigitsOrPlusSigns) {
    openProfile();
    // Nine characters are too few and fourteen too many; the plus sign counts, making
    // "+849123456789" thirteen. The last number has ten characters, but its 8 is a full-width
    // digit and is refused.
    const std::pair<std::string, bool> cases[] = {
        {"091234567", false},      {"0912345678", true},   {"+849123456789", true},
        {"09123456789012", false}, {"0912 345678", false}, {"091234567８", false},
    };
    for (const auto& [number, isSent] : cases) {
        SCOPED_TRACE(number);
        tapRow("Phone");
        phone.type("Phone", number);
        phone.tap("OK");
        if (isSent) {
            server.expect("updateaccount?text=" + number + "&type=0&idusr=7&language=0").fail();
        }
        const SeenToast refusal{"Your phone number is not formatted correctly.", 3};
        EXPECT_EQ(phone.takeToast(), (isSent ? SeenToast{kErrorText, 2} : refusal));
        phone.pressBack();
    }
}

TEST_F(PhoneDialog, TheAcceptedNumberShowsInItsRowAtOnce) {
    openProfile({{"phone", R"("0912345678")"}});
    tapRow("Phone");
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(false)");
    // The row is tapped by position, level with the number it shows. The field opens holding that
    // number, so typing 9 appends to it and gives 09123456789.
    phone.tap(Point{600, phone.centreOf(phone.label("0912345678")).y});
    phone.type("9");
    expectFailuresAreToasted(
        "updateaccount", [&] { phone.tap("OK"); }, 2, 3);
    EXPECT_EQ(account().phone, "0912345678");

    phone.tap("OK");
    overwriteFields(phone, "something else");
    server.expect("updateaccount").reply(kAccepted);
    phone.settle();
    phone.tap("Close");
    EXPECT_FALSE(phone.dialog());
    EXPECT_TRUE(phone.shows("09123456789"));
    EXPECT_EQ(java.last("showAdvBannerAuto"), "showAdvBannerAuto(true)");
}

}  // namespace
}  // namespace test
