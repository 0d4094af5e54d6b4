#include "Store/Database.h"

#include <sqlite3.h>
#include <iostream>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

sqlite3* openConnection(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    if (sqlite3_open(file.c_str(), &connection) == SQLITE_OK) {
        sqlite3_busy_timeout(connection, kBusyTimeoutMs);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
    }
    return connection;
}

bool bindValues(sqlite3_stmt* statement, Database::Values values) {
    int index = 0;
    for (const auto& value : values) {
        ++index;
        const auto* text = std::get_if<std::string_view>(&value);
        const int result = text ? sqlite3_bind_text64(statement, index, text->data(), text->size(),
                                                      SQLITE_STATIC, SQLITE_UTF8)
                                : sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
        if (result != SQLITE_OK) return false;
    }
    return true;
}

}  // namespace

Row::Row(sqlite3_stmt* statement) {
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const int64_t number = sqlite3_column_int64(statement, i);
        if (const auto* characters = sqlite3_column_text(statement, i)) {
            cells_[sqlite3_column_name(statement, i)] = {number,
                                                         reinterpret_cast<const char*>(characters)};
        }
    }
}

Row::Cell Row::cell(const std::string& column) const {
    const auto found = cells_.find(column);
    return found == cells_.end() ? Cell{} : found->second;
}

Database::Database(const std::filesystem::path& file)
    : connection_(openConnection(file), sqlite3_close) {}

bool Database::transaction(const std::function<bool()>& work) {
    const std::lock_guard lock(mutex_);
    failed_ = false;
    runScript("BEGIN IMMEDIATE");
    if (!failed_ && work()) runScript("COMMIT");
    if (!sqlite3_get_autocommit(connection_.get())) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return !failed_;
}

std::vector<Row> Database::all(const std::string& sql, Values values) {
    // SQLite may have ended the transaction on a failure; a later statement would then be kept.
    if (failed_) return {};

    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    std::vector<Row> rows;
    int result = prepared && bindValues(prepared, values) ? sqlite3_step(prepared) : SQLITE_ERROR;
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) rows.emplace_back(prepared);
    if (result == SQLITE_DONE) return rows;
    fail();
    return {};
}

std::optional<Row> Database::first(const std::string& sql, Values values) {
    std::vector<Row> rows = all(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

bool Database::change(const std::string& sql, Values values) {
    all(sql, values);
    return !failed_ && sqlite3_changes(connection_.get()) > 0;
}

void Database::runScript(const std::string& sql) {
    if (failed_) return;
    if (sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

void Database::fail() {
    failed_ = true;
    std::cerr << "Database error: " << sqlite3_errmsg(connection_.get()) << '\n';
}

}  // namespace server
