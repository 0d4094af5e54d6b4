#pragma once

#include <cstdint>
#include <string>

#include "Store/Database.h"

namespace server {

// A fixed text in both languages.
struct Phrase {
    const char* english;
    const char* vietnamese;
};

// The language that a reply or a page is asked for in.
class Language {
public:
    // Any code but "vi" is English.
    explicit Language(const std::string& code) : vietnamese_(code == "vi") {}

    std::string code() const { return vietnamese_ ? "vi" : "en"; }

    std::string say(const Phrase& phrase) const {
        return vietnamese_ ? phrase.vietnamese : phrase.english;
    }
    // The phrase with `value` in place of its "{}".
    std::string say(const Phrase& phrase, const std::string& value) const;
    // A stored text, which has the columns `<column>_en` and `<column>_vi`.
    std::string read(const Row& row, const std::string& column) const {
        return row.text(column + "_" + code());
    }

private:
    bool vietnamese_;
};

// A count of coins as the game writes it: 12500 is "12.500".
std::string formatCoins(int64_t coins);

}  // namespace server
