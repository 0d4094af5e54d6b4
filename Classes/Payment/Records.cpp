#include "Payment/Records.h"

#include <charconv>

#include "Utils/StringUtil.h"

namespace {

constexpr char kFieldSeparator = ',';

template <class Number>
bool readNumber(const std::string& field, Number& number) {
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    return error == std::errc{} && stop == end;
}

// Both kinds start with the id and the payer.
bool isWellFormed(const StringUtil::Pieces& fields, std::size_t count) {
    return fields.size() == count && !fields[0].empty() && !fields[1].empty();
}

}  // namespace

std::string storedId(const std::string& id) {
    return StringUtil::replaceAll(StringUtil::replaceAll(id, ",", "%2C"), ";", "%3B");
}

std::optional<PendingTopUp> PendingTopUp::parse(const std::string& line) {
    const auto fields = StringUtil::split(line, kFieldSeparator);
    if (!isWellFormed(fields, 3)) return std::nullopt;
    PendingTopUp topUp{fields[0], fields[1]};
    if (!readNumber(fields[2], topUp.createdMs) || topUp.createdMs < 0) return std::nullopt;
    return topUp;
}

std::string PendingTopUp::line() const {
    return StringUtil::join({storedId(id), storedId(userId), std::to_string(createdMs)},
                            kFieldSeparator);
}

std::optional<PaidPurchase> PaidPurchase::parse(const std::string& line) {
    const auto fields = StringUtil::split(line, kFieldSeparator);
    if (!isWellFormed(fields, 4)) return std::nullopt;
    PaidPurchase purchase{fields[0], fields[1]};
    if (!readNumber(fields[2], purchase.coins) || !readNumber(fields[3], purchase.type)) {
        return std::nullopt;
    }
    return purchase;
}

std::string PaidPurchase::line() const {
    return StringUtil::join(
        {storedId(id), storedId(userId), std::to_string(coins), std::to_string(type)},
        kFieldSeparator);
}
