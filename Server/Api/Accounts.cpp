/*
 * Registers players, logs them in, and saves their phone numbers, passwords and push tokens.
 * Handlers that find their input unfit refuse before they write anything. Both logins end in
 * admit, which marks the player as welcomed and builds the reply the game starts from. Changes to
 * an account pass through updateAccount, which finds the player first and then hands the row to
 * one of two helpers.
 */
#include "Api/Accounts.h"

#include "Api/Rewards.h"
#include "Store/Passwords.h"

namespace server {
namespace {

// Lengths in bytes, as the game counts them.
constexpr size_t kShortestName = 6;
constexpr size_t kLongestName = 60;
constexpr size_t kShortestPhone = 10;
constexpr size_t kLongestPhone = 13;

constexpr int64_t kPasswordUpdate = 1;
constexpr std::string_view kSimulatedTokenPrefix = "simulated-";

constexpr Phrase kBadName{"A user name has 6 to 60 characters.",
                          "Tên đăng nhập phải có từ 6 đến 60 kí tự."};
constexpr Phrase kNameTaken{"This user name is taken.", "Tên đăng nhập đã có người sử dụng."};
constexpr Phrase kRegistered{"Your account is ready, with {} coins to start you off.",
                             "Đăng ký thành công. Bạn được tặng {} coin."};
constexpr Phrase kTryAgain{"The server is busy. Please try again.",
                           "Máy chủ đang bận. Vui lòng thử lại."};
constexpr Phrase kWrongLogin{"Wrong user name or password.", "Sai tên đăng nhập hoặc mật khẩu."};
constexpr Phrase kWrongToken{"The social network did not confirm this login.",
                             "Mạng xã hội không xác nhận lần đăng nhập này."};
constexpr Phrase kWelcomeTitle{"Welcome", "Chào mừng"};
constexpr Phrase kWelcome{
    "Welcome to Kickora! Pick a match, place a bet and come back every day "
    "for your free coins.",
    "Chào mừng bạn đến với Kickora! Hãy chọn trận đấu, đặt cược và quay lại "
    "mỗi ngày để nhận coin miễn phí."};
constexpr Phrase kTopListName{"Racing Top", "Đua Top"};
constexpr Phrase kBadPhone{"This is not a phone number.", "Số điện thoại không hợp lệ."};
constexpr Phrase kPhoneChanged{"Your phone number has been saved.", "Đã cập nhật số điện thoại."};
constexpr Phrase kNoPassword{"This account has no password.", "Tài khoản này không có mật khẩu."};
constexpr Phrase kPasswordChanged{"Your password has been changed.", "Đã đổi mật khẩu."};

Json admit(Call& call, const Row& player) {
    // Test and change are one statement, so only one login gets the welcome even if two arrive
    // together: the first sets the flag, and the second finds no row to change.
    const bool isFirstLogin = call.database.change(
        "UPDATE players SET welcomed = 1 WHERE id = ? AND NOT welcomed", {player.integer("id")});
    // The reply's keys differ from the columns, as with fbid for social_id and money for coins, so
    // renaming a column must not rename its key. The notification's title and message are empty
    // after the first login.
    return call.accept()
        .with("id", player.integer("id"))
        .with("fbid", player.text("social_id"))
        .with("username", player.text("username"))
        .with("money", player.integer("coins"))
        .with("phone", player.text("phone"))
        .with("shareid", player.text("share_code"))
        .with("isshowfull", 1)
        .with("isshowdaily", isDailyRewardDue(call, player))
        .with("moneydaily", call.setting("daily_coins"))
        .with("moneyads", call.setting("advert_coins"))
        .with("saleoff", call.setting("sale_percent"))
        .with("urlnews", call.links.match(call.setting("hot_match")))
        .with("racingtop", call.language.say(kTopListName))
        .with("titleNotify", isFirstLogin ? call.language.say(kWelcomeTitle) : "")
        .with("messageNotify", isFirstLogin ? call.language.say(kWelcome) : "");
}

Json changePhone(Call& call, const Row& player) {
    // Only digits and plus signs pass, and a plus counts towards the length. A number written with
    // spaces or dashes is refused rather than tidied.
    const std::string phone = call.query.rawText("text");
    if (phone.size() < kShortestPhone || phone.size() > kLongestPhone ||
        phone.find_first_not_of("+0123456789") != std::string::npos) {
        return call.refuse(kBadPhone);
    }
    call.database.change("UPDATE players SET phone = ? WHERE id = ?",
                         {phone, player.integer("id")});
    return call.accept(kPhoneChanged);
}

Json changePassword(Call& call, const Row& player) {
    // An account without a hash cannot log in by password, as logIn skips it; the refusal keeps
    // this call from opening that way in.
    if (player.isNull("password_hash")) return call.refuse(kNoPassword);
    // The new password arrives in the field "text" as a digest and is hashed once more for
    // storage. If hashing fails, the old password stays in force.
    const auto hash = hashDigest(call.query.digest("text"));
    if (!hash) return call.refuse(kTryAgain);
    call.database.change("UPDATE players SET password_hash = ? WHERE id = ?",
                         {*hash, player.integer("id")});
    return call.accept(kPasswordChanged);
}

}  // namespace

Json registerAccount(Call& call) {
    const std::string name = call.query.text("username");
    // Counted in bytes, so in UTF-8 the three letters of "Đức" make 2 + 3 + 1 = 6 and are long
    // enough. A name of nothing but spaces is refused whatever its length.
    if (name.size() < kShortestName || name.size() > kLongestName ||
        name.find_first_not_of(' ') == std::string::npos) {
        return call.refuse(kBadName);
    }
    // Comes before the hashing, so that a taken name is refused without that work.
    if (call.database.first("SELECT 1 FROM players WHERE username = ?", {name})) {
        return call.refuse(kNameTaken);
    }
    // Must take the same form of digest as logIn and changePassword, or the stored hash would not
    // match at the next login.
    const auto hash = hashDigest(call.query.digest("password"));
    if (!hash) return call.refuse(kTryAgain);

    // Read once, so that the coins stored and the coins announced are the same number.
    const int64_t coins = call.setting("starting_coins");
    call.database.change("INSERT INTO players (username, password_hash, coins) VALUES (?, ?, ?)",
                         {name, *hash, coins});
    return call.accept(kRegistered, coins);
}

Json logIn(Call& call) {
    const std::string digest = call.query.digest("password");
    // Accounts without a password are left out here, so the hash read below is not null.
    const auto player = call.database.first(
        "SELECT * FROM players WHERE username = ? AND password_hash IS NOT NULL",
        {call.query.text("username")});
    // An unknown name and a wrong password get the same answer, which does not reveal whether the
    // name exists.
    if (!player || !digestMatches(digest, player->text("password_hash"))) {
        return call.refuse(kWrongLogin);
    }
    return admit(call, *player);
}

Json logInSocially(Call& call) {
    const std::string token = call.query.text("token");
    if (!token.starts_with(kSimulatedTokenPrefix)) return call.refuse(kWrongToken);
    const std::string socialId = token.substr(kSimulatedTokenPrefix.size());
    if (!isIdentifier(socialId)) return call.refuse(kWrongToken);

    auto player = call.database.first("SELECT * FROM players WHERE social_id = ?", {socialId});
    if (!player) {
        // A first login creates the account and picks its name in one statement: if the highest id
        // is 41, the player becomes "Fan 42". RETURNING hands back the new row, so admit can treat
        // it like one that was found.
        player = call.database.first(R"(INSERT INTO players (username, social_id, coins)
                                        SELECT 'Fan ' || (max(id) + 1), ?, ? FROM players
                                        RETURNING *)",
                                     {socialId, call.setting("starting_coins")});
    }
    // No row at this point means that the insert gave none back, so the player is asked to try
    // again.
    return player ? admit(call, *player) : call.refuse(kTryAgain);
}

Json updateAccount(Call& call) {
    // The type falls back to a password change, and any number other than 1 means the phone
    // number. Both helpers read the new value from the field "text", so the type alone decides how
    // it is taken.
    const bool isPassword = call.query.number("type", kPasswordUpdate) == kPasswordUpdate;
    const auto player = call.player("idusr");
    if (!player) return call.refuse(kUnknownPlayer);
    return isPassword ? changePassword(call, *player) : changePhone(call, *player);
}

Json updatePushToken(Call& call) {
    // With id as the key, REPLACE drops the device's earlier row, so each device keeps only its
    // latest token.
    call.database.change("REPLACE INTO devices (id, push_token) VALUES (?, ?)",
                         {call.query.identifier("deviceid"), call.query.rawText("gcmid")});
    return call.accept();
}

}  // namespace server
