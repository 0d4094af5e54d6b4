#include "Store/Setup.h"

#include "Store/Passwords.h"

namespace server {
namespace {

bool seed(Database& database, const SharedFiles& files, const std::string& practiceDigest) {
    database.runScript(files.schema);
    database.runScript(files.seed);
    const auto hash = hashDigest(practiceDigest);
    return hash && database.change(R"(UPDATE players SET password_hash = ?
                                      WHERE id = (SELECT practice_player FROM settings))",
                                   {*hash});
}

// No match is ever played here, so what is still to come moves on by whole weeks.
void postponeOverdueMatches(Database& database) {
    constexpr int64_t kWeek = int64_t{7} * 24 * 60 * 60;
    const auto earliest = database.first(
        "SELECT unixepoch() - min(kick_off) AS overdue FROM matches WHERE home_goals IS NULL");
    if (!earliest || earliest->integer("overdue") <= 0) return;

    const int64_t delay = (earliest->integer("overdue") / kWeek + 1) * kWeek;
    database.change("UPDATE matches SET kick_off = kick_off + ? WHERE home_goals IS NULL", {delay});
    database.change("UPDATE pairings SET kick_off = kick_off + ?", {delay});
}

}  // namespace

std::optional<Practice> setUp(Database& database, const SharedFiles& files,
                              const std::string& practicePassword) {
    const std::string digest = passwordDigest(practicePassword);
    std::optional<Row> row;
    const bool sound = database.transaction([&] {
        const bool isNew = !database.first("SELECT 1 FROM sqlite_schema");
        if (isNew && !seed(database, files, digest)) return false;
        postponeOverdueMatches(database);
        row = database.first(R"(SELECT username, password_hash, serial, code
                                FROM settings JOIN players ON id = practice_player, cards)");
        return row.has_value();
    });
    if (!sound || !row) return std::nullopt;
    return Practice{row->text("username"), digestMatches(digest, row->text("password_hash")),
                    row->text("serial"), row->text("code")};
}

}  // namespace server
