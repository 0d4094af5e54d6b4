#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One result row, by column name. A NULL reads as 0 or "".
class Row {
public:
    explicit Row(sqlite3_stmt* statement);

    bool isNull(const std::string& column) const { return !cells_.contains(column); }
    int64_t integer(const std::string& column) const { return cell(column).integer; }
    std::string text(const std::string& column) const { return cell(column).text; }

private:
    struct Cell {
        int64_t integer = 0;
        std::string text;
    };

    Cell cell(const std::string& column) const;

    std::map<std::string, Cell> cells_;
};

// The servers' SQLite file. Any thread may call `transaction`; everything else runs inside one.
// A statement that fails is logged without its values, gives no rows and dooms its transaction.
class Database {
public:
    using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // Creates the file when it is missing. If it cannot be opened, every transaction fails.
    explicit Database(const std::filesystem::path& file);

    // Runs `work` alone and keeps its changes when it returns true. Gives false, and keeps
    // nothing, when the database failed.
    [[nodiscard]] bool transaction(const std::function<bool()>& work);

    std::vector<Row> all(const std::string& sql, Values values = {});
    std::optional<Row> first(const std::string& sql, Values values = {});
    // Gives whether the statement changed a row.
    bool change(const std::string& sql, Values values = {});
    void runScript(const std::string& sql);

private:
    void fail();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::mutex mutex_;
    bool failed_ = false;
};

}  // namespace server
