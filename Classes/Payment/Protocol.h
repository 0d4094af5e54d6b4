#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the payment server knows this game by.
inline constexpr int kPaymentGameId = 99;

// An SMS package: the start of the text, and the short number that it goes to.
struct Syntax {
    std::string syntax;
    int headNumber = 0;
};

// What a server says about one transaction.
struct ResultCheck {
    static constexpr int kPending = -1;
    static constexpr int kAccepted = 1;

    std::string message;
    std::string sessionId;
    std::int64_t amount = 0;
    int status = 0;
};

// An unreadable reply is logged, and gives an empty list or nothing.
std::vector<Syntax> getListSyntax(const char* json);
// Of "paycard": its status.
std::optional<int> getStatusSendCard(const char* json);
// Of "checksession".
std::optional<ResultCheck> getStatusBuy(const char* json);
// Of "chargemoney".
std::optional<ResultCheck> getStatussendPlusBuy(const char* json);
