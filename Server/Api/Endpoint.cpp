#include "Api/Endpoint.h"

#include "Api/Accounts.h"
#include "Api/Bets.h"
#include "Api/Comments.h"
#include "Api/Payments.h"
#include "Api/Rewards.h"
#include "Api/Standings.h"
#include "Api/Tournament.h"

namespace server {
namespace {

constexpr Phrase kBadParameter{"The parameter \"{}\" is missing or malformed.",
                               "Tham số \"{}\" bị thiếu hoặc không hợp lệ."};

Language languageOf(Query& query) {
    if (query.has("language")) return Language(query.number("language") == 0 ? "en" : "vi");
    return Language(query.has("lang") ? query.text("lang") : "en");
}

std::vector<Endpoint> listEndpoints() {
    const std::string game = "/dadadadu/service/";
    const std::string payment = "/paymentgame/naptien/";
    const std::string advertising = "/MiniGame/service/";
    return {
        {game + "loginnormal",
         logIn,
         {"username", "password", "deviceid", "version", "platform", "gcmid", "language", "idads"}},
        {game + "loginfb",
         logInSocially,
         {"token", "version", "deviceid", "platform", "gcmid", "language", "idads"}},
        {game + "register",
         registerAccount,
         {"username", "password", "deviceid", "platform", "gcmid", "language", "idads"}},
        {game + "updateaccount", updateAccount, {"text", "type", "idusr", "language"}},
        {game + "updategcm", updatePushToken, {"deviceid", "gcmid", "platform"}},
        {game + "updatefixdata", describeSale, {"platform"}},
        {game + "getnotify", listNotifications, {"platform", "language"}},
        {game + "getleagues", listCategories, {"language"}},
        {game + "getmatchs", listMatches, {"leagueid", "language"}},
        {game + "getcatefix", listRounds, {"language"}},
        {game + "getdetailfix", listFixtures, {"idcate", "language"}},
        {game + "getmoneybet", listStakes, {"userid", "matchid", "language"}},
        {game + "betmatch",
         placeBet,
         {"userid", "matchid", "type", "indexbet", "money", "language"}},
        {game + "getcomments", listComments, {"matchid", "offset", "sizeitem", "language"}},
        {game + "addcomment", addComment, {"matchid", "fbid", "username", "comment", "language"}},
        {game + "gethistorybet", listHistory, {"userid", "pageindex", "language"}},
        {game + "gettop", listTopWinners, {"pageindex", "language"}},
        {game + "getrank", listRichest, {"pageindex", "language"}},
        {game + "getstatistics", countResults, {"userid", "language"}},
        {game + "rewarddaily", claimDailyReward, {"id", "language"}},
        {game + "showadscomplete", claimAdvertReward, {"id", "language"}},
        {game + "getfreecoin", listOffers, {"platform", "language"}},
        {game + "actiondownapp", claimOffer, {"userid", "gameid", "idads", "money", "language"}},
        {game + "chargemoney", creditPurchase, {"tranid", "id", "money", "language", "type"}},
        {payment + "getsyntax", listSmsPackages, {}},
        {payment + "simulatesms", receiveSms, {"number", "text"}},
        {payment + "paycard",
         payByCard,
         {"deviceid", "trandId", "cardSeri", "provider", "cardCode", "gameid"}},
        {payment + "checksession", checkTopUp, {"tranid", "gameid"}},
        {payment + "checkenablepayment", enablePayment, {"platform", "lang", "gameid", "version"}},
        {advertising + "getadfull", describeInterstitial, {"platform", "gameId", "lang", "orient"}},
    };
}

}  // namespace

const std::vector<Endpoint>& Endpoint::all() {
    static const std::vector<Endpoint> endpoints = listEndpoints();
    return endpoints;
}

std::optional<std::string> Endpoint::answer(Database& database, Query query,
                                            const std::string& origin) const {
    const Language language = languageOf(query);
    for (const char* key : keys) {
        if (!query.has(key)) query.reject(key);
    }

    std::string reply;
    const auto handle = [&] {
        Call call{database, query, language, Links(origin, language)};
        reply = handler(call).serialise();
        return !query.fault();
    };
    if (!query.fault() && !database.transaction(handle)) return std::nullopt;
    if (const auto& key = query.fault()) {
        return Call::reply(kRefused, language.say(kBadParameter, *key)).serialise();
    }
    return reply;
}

}  // namespace server
