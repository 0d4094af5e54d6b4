#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace server {

// A request's decoded parameters. Reading one that is missing or malformed gives 0 or "" and
// records it as the `fault`; the caller then drops whatever was made of the request.
class Query {
public:
    explicit Query(std::multimap<std::string, std::string> parameters)
        : parameters_(std::move(parameters)) {}

    // Valid UTF-8 without control characters; may be empty.
    std::string text(const std::string& key);
    // As `text`, for a value that the game does not encode: its "+" is no blank.
    std::string rawText(const std::string& key);
    // Decimal digits.
    int64_t number(const std::string& key, int64_t most = std::numeric_limits<int64_t>::max());
    // 32 lowercase hexadecimal digits.
    std::string digest(const std::string& key);
    // See `isIdentifier`.
    std::string identifier(const std::string& key);

    bool has(const std::string& key) const { return parameters_.contains(key); }
    void reject(const std::string& key);
    // The key of the first bad parameter.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    std::multimap<std::string, std::string> parameters_;
    std::optional<std::string> fault_;
};

// Whether a text can be a device, transaction or social id: a short run of ASCII letters,
// digits, "-", "_" and ".".
bool isIdentifier(const std::string& text);

}  // namespace server
