#include "Web/Pages.h"

namespace server {
namespace {

constexpr int64_t kResultsOnTeamPage = 6;
constexpr int64_t kResultsOnMatchPage = 3;

constexpr Phrase kFounded{"Founded in {}", "Thành lập năm {}"};
constexpr Phrase kGround{"Plays at {}", "Sân nhà: {}"};
constexpr Phrase kComing{"Coming matches", "Các trận sắp tới"};
constexpr Phrase kResults{"Latest results", "Kết quả gần đây"};
constexpr Phrase kForm{"Form of {}", "Phong độ của {}"};
constexpr Phrase kOdds{"Odds", "Tỉ lệ"};
constexpr Phrase kHandicap{"Handicap", "Châu Á"};
constexpr Phrase kResultMarket{"1X2", "Châu Âu"};
constexpr Phrase kTotalGoals{"Over / under", "Tài / xỉu"};
constexpr Phrase kInventedApp{"This app is invented, so there is nothing to install.",
                              "Đây là ứng dụng giả tưởng nên không có gì để cài đặt."};

bool isOpen(const Row& match) {
    return match.integer("is_open") != 0;
}

}  // namespace

std::optional<Html> Pages::team(int64_t id) const {
    const auto row = database_.first("SELECT * FROM teams WHERE id = ?", {id});
    if (!row) return std::nullopt;

    const Html header =
        Html::fill(R"(<img class="large" src="{}" alt=""><h1>{}</h1><p>{}<br>{}</p>)",
                   {links_.picture(row->text("picture")), row->text("name"),
                    language_.say(kFounded, row->text("founded")),
                    language_.say(kGround, row->text("ground"))});
    Html body = Html::fill(R"(<p class="about">{}</p>)", {language_.read(*row, "about")});
    body += matchList(language_.say(kComing), database_.all(R"(SELECT * FROM match_cards
                                       WHERE is_open AND ? IN (home_id, away_id) ORDER BY kick_off)",
                                                            {id}));
    body += results(language_.say(kResults), id, kResultsOnTeamPage);
    return document(row->text("name"), header, body);
}

std::optional<Html> Pages::match(int64_t id) const {
    const auto row = database_.first("SELECT * FROM match_cards WHERE id = ?", {id});
    if (!row) return std::nullopt;

    const Html header = Html::fill(
        R"(<p>{}</p><table><tr>{}<td><h1>{}</h1></td>{}</tr></table><p>{} &middot; {}</p>)",
        {language_.read(*row, "league"), side(*row, "home"),
         isOpen(*row) ? "VS" : row->text("score"), side(*row, "away"), row->text("start"),
         row->text("ground")});
    Html body = odds(*row);
    for (const std::string which : {"home", "away"}) {
        body += results(language_.say(kForm, row->text(which)), row->integer(which + "_id"),
                        kResultsOnMatchPage);
    }
    return document(row->text("title"), header, body);
}

std::optional<Html> Pages::offer(int64_t id) const {
    const auto row = database_.first("SELECT * FROM offers WHERE id = ?", {id});
    if (!row) return std::nullopt;

    const std::string name = language_.read(*row, "name");
    return document(name,
                    Html::fill(R"(<img class="large" src="{}" alt=""><h1>{}</h1>)",
                               {links_.picture(row->text("picture")), name}),
                    Html::fill(R"(<p class="about">{}</p>)", {language_.say(kInventedApp)}));
}

Html Pages::document(const std::string& title, const Html& header, const Html& body) const {
    return Html::fill(R"(<!DOCTYPE html>
<html lang="{}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{}</title>
<link rel="stylesheet" type="text/css" href="{}">
</head>
<body>
<div class="header">{}</div>
{}
</body>
</html>
)",
                      {language_.code(), title, links_.styleSheet(), header, body});
}

Html Pages::matchList(const std::string& heading, const std::vector<Row>& matches) const {
    if (matches.empty()) return {};
    Html rows;
    for (const Row& row : matches) {
        rows +=
            Html::fill(R"(<tr><td class="home"><a href="{}">{}</a></td>)"
                       R"(<td class="middle"><a href="{}">{}</a></td>)"
                       R"(<td class="away"><a href="{}">{}</a></td></tr>)",
                       {links_.team(row.integer("home_id")), row.text("home"),
                        links_.match(row.integer("id")), row.text(isOpen(row) ? "start" : "score"),
                        links_.team(row.integer("away_id")), row.text("away")});
    }
    return Html::fill(R"(<h2>{}</h2><table class="list">{}</table>)", {heading, rows});
}

Html Pages::results(const std::string& heading, int64_t team, int64_t count) const {
    return matchList(heading, database_.all(R"(SELECT * FROM match_cards
                                               WHERE NOT is_open AND ? IN (home_id, away_id)
                                               ORDER BY kick_off DESC LIMIT ?)",
                                            {team, count}));
}

Html Pages::side(const Row& match, const std::string& which) const {
    return Html::fill(R"(<td class="side"><a href="{}"><img src="{}" alt=""><br>{}</a></td>)",
                      {links_.team(match.integer(which + "_id")),
                       links_.picture(match.text(which + "_picture")), match.text(which)});
}

Html Pages::odds(const Row& match) const {
    const auto market = [&](const Phrase& name, const char* left, const char* middle,
                            const char* right) {
        return Html::fill(
            R"(<tr><th>{}</th><td>{}</td><td>{}</td><td>{}</td></tr>)",
            {language_.say(name), match.text(left), match.text(middle), match.text(right)});
    };
    return Html::fill(
        R"(<h2>{}</h2><table class="list odds">{}{}{}</table>)",
        {language_.say(kOdds), market(kResultMarket, "home_odds", "draw_odds", "away_odds"),
         market(kHandicap, "home_handicap_odds", "head_starts", "away_handicap_odds"),
         market(kTotalGoals, "over_odds", "goal_line", "under_odds")});
}

}  // namespace server
