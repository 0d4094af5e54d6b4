#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Chooses the record to ask a server about: the first one, unless that keeps getting nowhere. It
// then waits until the others have had their turn, so that no record blocks the rest for good.
class Turns {
public:
    template <class Record>
    std::optional<Record> next(const std::vector<Record>& records) {
        if (records.empty()) return std::nullopt;
        for (const Record& record : records) {
            if (setbacks[record.id] < kTriesPerTurn) return record;
        }
        setbacks.clear();
        return records.front();
    }

    void noteSetback(const std::string& id) { ++setbacks[id]; }

private:
    static constexpr int kTriesPerTurn = 3;

    std::map<std::string, int> setbacks;
};
