#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The two kinds of stored record, each a line of fields joined by ",". `parse` gives nothing for a
// malformed line.

// An id as it stands in a record: "," and ";" are percent-encoded, and nothing else. It is never
// decoded here, as a server that gets it in a query reads the original.
std::string storedId(const std::string& id);

// An SMS or card top-up that the payment server has not settled yet.
struct PendingTopUp {
    static std::optional<PendingTopUp> parse(const std::string& line);
    std::string line() const;

    std::string id;
    std::string userId;
    std::int64_t createdMs = 0;
};

// A paid purchase that the game server has not credited yet.
struct PaidPurchase {
    static constexpr int kTopUp = 1;
    static constexpr int kStore = 2;

    static std::optional<PaidPurchase> parse(const std::string& line);
    std::string line() const;

    std::string id;
    std::string userId;
    std::int64_t coins = 0;
    int type = kTopUp;
};
