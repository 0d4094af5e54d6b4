/*
 * Copies the whole table into a map on opening and answers reads from that map alone. A write goes
 * to the database first, in one transaction, and enters the map only after the commit, so a failed
 * write leaves the map as it was. Opening checks the file's integrity, and a damaged file is moved
 * aside before one more try with a new one.
 */
#include "Services/SqliteStore.h"

#include <sqlite3.h>
#include <algorithm>
#include <filesystem>

#include "Core/Log.h"
#include "Services/Files.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// The length comes from SQLite and not from a closing zero, so zero bytes inside a value survive.
// SQLite gives null for an empty blob.
std::string column(const Statement& row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : "";
}

// Our statements are sound, so a plain error means that the file holds some other table.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

bool setAside(const std::string& path) {
    std::error_code error;
    std::string aside;
    // Takes the first free number: with ".damaged-1" already there, the file becomes ".damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = path + ".damaged-" + std::to_string(number);
    }
    std::filesystem::rename(path, aside, error);
    if (error) return false;
    // A journal left behind would be played back into the new file of the same name. Often there
    // is none, so an error here does not count.
    std::filesystem::rename(path + "-journal", aside + "-journal", error);
    logWarning(path + " is damaged; it is kept as " + aside);
    return true;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path) {
    auto store = std::make_unique<SqliteStore>();
    int result = store->load(path);
    if (meansDamage(result)) {
        // Replacing the store closes the damaged file before it is renamed, and drops the rows
        // read so far.
        store = std::make_unique<SqliteStore>();
        if (setAside(path)) result = store->load(path);
    }
    if (result == SQLITE_OK) return store;
    logWarning("Cannot open " + path + ": " + sqlite3_errstr(result));
    return nullptr;
}

int SqliteStore::load(const std::string& path) {
    // SQLite would make the file readable by everyone.
    std::error_code error;
    if (!std::filesystem::exists(path, error) && (error || !writeFile(path, ""))) {
        return SQLITE_CANTOPEN;
    }
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually gives a handle even when opening fails, and that one must be closed too. The
    // calls below also work through this member.
    database_.reset(database);
    if (result == SQLITE_OK) result = checkIntegrity();
    if (result == SQLITE_OK) {
        result = execute(
            "PRAGMA synchronous = EXTRA;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
    }
    if (result != SQLITE_OK) return result;

    // An existing table named entries with other columns passes the CREATE above and fails here
    // with SQLITE_ERROR, which open() takes for damage.
    const Statement rows = prepare(database, "SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(database);
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values_[column(rows, 0)] = column(rows, 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStore::execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int SqliteStore::checkIntegrity() {
    const Statement check = prepare(database_.get(), "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    return column(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

std::optional<std::string> SqliteStore::read(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool SqliteStore::write(const Changes& changes) {
    // An absent key equals no value, not even an empty one, so a first empty text is still
    // written.
    const auto isStored = [this](const auto& change) {
        return read(change.first) == change.second;
    };
    if (std::ranges::all_of(changes, isStored)) return true;

    if (const int result = commit(changes); result != SQLITE_OK) {
        // Where BEGIN itself failed there is nothing to roll back, and the error of this call is
        // ignored.
        execute("ROLLBACK");
        logWarning(std::string("Cannot save the settings: ") + sqlite3_errstr(result));
        return false;
    }
    for (const auto& [key, value] : changes) values_[key] = value;
    return true;
}

int SqliteStore::commit(const Changes& changes) {
    // IMMEDIATE takes the write lock now, so a locked file is noticed before anything is changed.
    if (const int result = execute("BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
    const Statement put = prepare(database_.get(), "REPLACE INTO entries VALUES (?, ?)");
    if (!put) return sqlite3_errcode(database_.get());
    for (const auto& [key, value] : changes) {
        // SQLITE_STATIC makes no copy; the changes outlive the step that reads them.
        sqlite3_bind_text64(put.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_blob64(put.get(), 2, value.data(), value.size(), SQLITE_STATIC);
        if (const int result = sqlite3_step(put.get()); result != SQLITE_DONE) return result;
        // Readies the statement for the next pair and leaves none running at the COMMIT.
        sqlite3_reset(put.get());
    }
    return execute("COMMIT");
}

}  // namespace engine
