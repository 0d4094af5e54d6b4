#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Services/Store.h"

struct sqlite3;

namespace engine {

// A Store in one SQLite file that only its owner may read. All values are kept in memory as well,
// so nobody else may write the file meanwhile; see FolderLock. Values may hold any bytes.
class SqliteStore final : public Store {
public:
    // A damaged file is renamed to "<path>.damaged-<n>" and an empty store takes its place. Any
    // other failure is logged and gives null.
    static std::unique_ptr<SqliteStore> open(const std::string& path);

    std::optional<std::string> read(const std::string& key) const override;
    bool write(const Changes& changes) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    // These give SQLite's result code.
    int load(const std::string& path);
    int execute(const char* sql);
    int checkIntegrity();
    int commit(const Changes& changes);

    std::unique_ptr<sqlite3, Closer> database_;
    std::unordered_map<std::string, std::string> values_;
};

}  // namespace engine
