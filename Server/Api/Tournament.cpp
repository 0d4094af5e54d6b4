#include "Api/Tournament.h"

namespace server {
namespace {

constexpr Phrase kUnknownLeague{"This league does not exist.", "Giải đấu không tồn tại."};
constexpr Phrase kUnknownRound{"This round does not exist.", "Vòng đấu không tồn tại."};
constexpr std::string_view kNoScore = "- : -";

// The game reads a match under one set of keys in a list, and another as the hot match.
struct MatchKeys {
    const char* id;
    const char* start;
    const char* homePicture;
    const char* awayPicture;
    const char* suffix;
};
constexpr MatchKeys kListedKeys{"id", "timestart", "img1", "img2", ""};
constexpr MatchKeys kHotKeys{"hotid", "timehot", "imghot1", "imghot2", "hot"};

Json withMatch(Json json, const Call& call, const Row& match, const MatchKeys& keys) {
    const std::string suffix = keys.suffix;
    const auto market = [&](const char* first, const char* second, const char* third) {
        return match.text(first) + "|" + match.text(second) + "|" + match.text(third);
    };
    return std::move(json)
        .with(keys.id, match.integer("id"))
        .with(keys.start, match.text("start"))
        .with(keys.homePicture, call.links.picture(match.text("home_picture")))
        .with(keys.awayPicture, call.links.picture(match.text("away_picture")))
        .with("name" + suffix, match.text("title"))
        .with("rateeuro" + suffix, market("home_odds", "draw_odds", "away_odds"))
        .with("rateasia" + suffix,
              market("head_starts", "home_handicap_odds", "away_handicap_odds"))
        .with("ratescore" + suffix, market("goal_line", "over_odds", "under_odds"))
        .with("info1" + suffix, call.links.team(match.integer("home_id")))
        .with("info2" + suffix, call.links.team(match.integer("away_id")))
        .with("infomatch" + suffix, call.links.match(match.integer("id")));
}

Json describeCompetition(const Call& call, const Row& competition) {
    return Json()
        .with("id", competition.integer("id"))
        .with("name", call.language.read(competition, "name"))
        .with("img", call.links.picture(competition.text("picture")));
}

Json describeCategory(Call& call, const Row& category) {
    std::vector<Json> leagues;
    for (const Row& league :
         call.database.all("SELECT * FROM competitions WHERE category_id = ? ORDER BY id",
                           {category.integer("id")})) {
        leagues.push_back(describeCompetition(call, league));
    }
    return describeCompetition(call, category)
        .with("isleague", category.integer("is_league"))
        .with("leagues", std::move(leagues));
}

}  // namespace

Json listCategories(Call& call) {
    std::vector<Json> categories;
    for (const Row& category :
         call.database.all("SELECT * FROM competitions WHERE category_id IS NULL ORDER BY id")) {
        categories.push_back(describeCategory(call, category));
    }
    const auto cup =
        call.database.first("SELECT * FROM competitions WHERE id = ?", {call.setting("cup")});
    const auto hot = call.database.first("SELECT * FROM match_cards WHERE id = ? AND is_open",
                                         {call.setting("hot_match")});
    Json reply = call.accept()
                     .with("categories", std::move(categories))
                     .with("titlefixtures", cup ? call.language.read(*cup, "name") : "")
                     .with("imgfixtures", cup ? call.links.picture(cup->text("picture")) : "")
                     .with("ishot", hot.has_value());
    if (!hot) return reply;
    return withMatch(std::move(reply), call, *hot, kHotKeys);
}

Json listMatches(Call& call) {
    const int64_t league = call.query.number("leagueid");
    if (!call.database.first("SELECT 1 FROM competitions WHERE id = ? AND is_league", {league})) {
        return call.refuse(kUnknownLeague);
    }
    std::vector<Json> matches;
    for (const Row& match : call.database.all(R"(SELECT * FROM match_cards WHERE league_id = ?
                              ORDER BY is_open DESC, iif(is_open, kick_off, -kick_off), id)",
                                              {league})) {
        matches.push_back(
            withMatch(Json(), call, match, kListedKeys).with("isactive", match.integer("is_open")));
    }
    return call.accept().with("matchs", std::move(matches));
}

Json listRounds(Call& call) {
    std::vector<Json> rounds;
    for (const Row& round : call.database.all("SELECT * FROM rounds ORDER BY id")) {
        rounds.push_back(Json()
                             .with("id", round.integer("id"))
                             .with("type", round.integer("type"))
                             .with("name", call.language.read(round, "name")));
    }
    return call.accept().with("categories", std::move(rounds));
}

Json listFixtures(Call& call) {
    const int64_t round = call.query.number("idcate");
    if (!call.database.first("SELECT 1 FROM rounds WHERE id = ?", {round})) {
        return call.refuse(kUnknownRound);
    }
    std::vector<Json> fixtures;
    for (const Row& fixture : call.database.all(
             "SELECT * FROM fixtures WHERE round_id = ? ORDER BY kick_off", {round})) {
        const auto picture = [&](const char* column) {
            return fixture.isNull(column) ? "" : call.links.picture(fixture.text(column));
        };
        const std::string score = fixture.text("score");
        fixtures.push_back(Json()
                               .with("name", call.language.read(fixture, "title"))
                               .with("img1", picture("home_picture"))
                               .with("img2", picture("away_picture"))
                               .with("score", score.empty() ? kNoScore : score)
                               .with("timestart", fixture.text("start")));
    }
    return call.accept().with("matchs", std::move(fixtures));
}

Json listNotifications(Call& call) {
    std::vector<Json> notifications;
    for (const Row& row : call.database.all("SELECT * FROM notifications ORDER BY id")) {
        notifications.push_back(Json().with("message", call.language.read(row, "message")));
    }
    return call.accept().with("notifys", std::move(notifications));
}

}  // namespace server
