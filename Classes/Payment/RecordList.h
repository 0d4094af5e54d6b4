#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Payment/Records.h"
#include "Utils/StringUtil.h"

// The text of a setting that holds records, newest first, as a value. A malformed line is no
// record, but keeps its place in the text.
template <class Record>
class RecordList {
public:
    explicit RecordList(const std::string& text) : lines(StringUtil::split(text, kSeparator)) {}

    std::vector<Record> records() const {
        std::vector<Record> found;
        for (const std::string& line : lines) {
            if (auto record = Record::parse(line)) found.push_back(std::move(*record));
        }
        return found;
    }

    std::optional<Record> find(const std::string& id) const {
        for (const std::string& line : lines) {
            if (hasId(line, id)) return Record::parse(line);
        }
        return std::nullopt;
    }

    // The text with the record in front, unless its id is there already.
    std::string with(const Record& record) const {
        auto changed = lines;
        if (!find(record.id)) changed.insert(changed.begin(), record.line());
        return StringUtil::join(changed, kSeparator);
    }

    std::string without(const std::string& id) const {
        auto changed = lines;
        std::erase_if(changed, [&](const std::string& line) { return hasId(line, id); });
        return StringUtil::join(changed, kSeparator);
    }

private:
    static constexpr char kSeparator = ';';

    static bool hasId(const std::string& line, const std::string& id) {
        const auto record = Record::parse(line);
        return record && record->id == storedId(id);
    }

    StringUtil::Pieces lines;
};
