#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Values by key that last across runs. Main thread only. Reads are cheap and never fail. A write
// that returned true survives a kill, so there is nothing to flush; one that returned false has
// been logged and has changed nothing.
class Store {
public:
    using Changes = std::vector<std::pair<std::string, std::string>>;

    virtual ~Store() = default;

    virtual std::optional<std::string> read(const std::string& key) const = 0;
    // All of the changes or none.
    virtual bool write(const Changes& changes) = 0;

    // The fallback stands for a value that is absent or of another type.
    std::string text(const std::string& key) const { return read(key).value_or(""); }
    int integer(const std::string& key, int fallback) const;
    bool flag(const std::string& key) const { return text(key) == flagText(true); }

    bool setText(const std::string& key, const std::string& value) { return write({{key, value}}); }
    bool setInteger(const std::string& key, int value) {
        return setText(key, std::to_string(value));
    }
    bool setFlag(const std::string& key, bool value) { return setText(key, flagText(value)); }

    // How a flag stands in a list of changes.
    static std::string flagText(bool value) { return value ? "true" : "false"; }
};

}  // namespace engine
