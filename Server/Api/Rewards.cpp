#include "Api/Rewards.h"

namespace server {
namespace {

constexpr Phrase kDailyGranted{"Here are today's {} coins. See you tomorrow!",
                               "Bạn đã nhận {} coin của hôm nay. Hẹn gặp lại ngày mai!"};
constexpr Phrase kDailyTaken{"You have had today's reward. Come back tomorrow.",
                             "Bạn đã nhận thưởng hôm nay. Hãy quay lại vào ngày mai."};
constexpr Phrase kAdvertGranted{"Thanks for watching. You have earned {} coins.",
                                "Cảm ơn bạn đã xem quảng cáo. Bạn nhận được {} coin."};
constexpr Phrase kOfferTerms{
    "Install this app to earn its coins, once for each app. They show at your next login.",
    "Cài đặt ứng dụng để nhận coin, mỗi ứng dụng một lần. Coin sẽ hiện ở lần đăng nhập sau."};
constexpr Phrase kUnknownOffer{"This offer has ended.", "Ưu đãi này đã kết thúc."};
constexpr Phrase kOfferGranted{"You have earned {} coins.", "Bạn nhận được {} coin."};
constexpr Phrase kOfferTaken{"You have had the coins for this app.",
                             "Bạn đã nhận coin của ứng dụng này."};

}  // namespace

bool isDailyRewardDue(Call& call, const Row& player) {
    return !call.database.first(
        "SELECT 1 FROM players WHERE id = ? AND rewarded_on >= date('now', 'localtime')",
        {player.integer("id")});
}

Json claimDailyReward(Call& call) {
    const auto player = call.player("id");
    if (!player) return call.refuse(kUnknownPlayer);
    if (!isDailyRewardDue(call, *player)) return call.refuse(kDailyTaken);

    const int64_t coins = call.setting("daily_coins");
    call.addCoins(*player, coins);
    call.database.change("UPDATE players SET rewarded_on = date('now', 'localtime') WHERE id = ?",
                         {player->integer("id")});
    return call.accept(kDailyGranted, coins);
}

Json claimAdvertReward(Call& call) {
    const auto player = call.player("id");
    if (!player) return call.refuse(kUnknownPlayer);

    const int64_t coins = call.setting("advert_coins");
    call.addCoins(*player, coins);
    return call.accept(kAdvertGranted, coins);
}

Json listOffers(Call& call) {
    std::vector<Json> offers;
    for (const Row& offer : call.database.all("SELECT * FROM offers ORDER BY id")) {
        offers.push_back(Json()
                             .with("id", offer.text("id"))
                             .with("name", call.language.read(offer, "name"))
                             .with("linkdown", call.links.offer(offer.integer("id")))
                             .with("linkpic", call.links.picture(offer.text("picture")))
                             .with("money", offer.integer("coins")));
    }
    return call.accept(kOfferTerms).with("list", std::move(offers));
}

Json claimOffer(Call& call) {
    const auto player = call.player("userid");
    const auto offer =
        call.database.first("SELECT * FROM offers WHERE id = ?", {call.query.number("gameid")});
    if (!player) return call.refuse(kUnknownPlayer);
    if (!offer) return call.refuse(kUnknownOffer);

    // A repeat is no refusal, or the game would not open the app's page.
    if (!call.database.change("INSERT OR IGNORE INTO installs (player_id, offer_id) VALUES (?, ?)",
                              {player->integer("id"), offer->integer("id")})) {
        return call.accept(kOfferTaken);
    }
    call.addCoins(*player, offer->integer("coins"));
    return call.accept(kOfferGranted, offer->integer("coins"));
}

Json describeInterstitial(Call& call) {
    const auto offer =
        call.database.first("SELECT id, poster FROM offers WHERE poster IS NOT NULL");
    return call.accept()
        .with("linkmarket", offer ? call.links.offer(offer->integer("id")) : "")
        .with("linkimage", offer ? call.links.picture(offer->text("poster")) : "")
        .with("isforce", 0);
}

}  // namespace server
