/*
 * Builds the JSON object of a login reply from defaults and the caller's changes.
 */
#include "Support/LoginReply.h"

namespace test {

std::string loginReply(JsonMembers changes) {
    // Inserting leaves keys that are already there alone, so the caller's values win: with
    // {"money", "5"} the reply says 5, not 1000.
    changes.insert({{"status", "1"},
                    {"id", "7"},
                    {"fbid", R"("")"},
                    {"username", R"("player1")"},
                    {"money", "1000"},
                    {"phone", R"("")"},
                    {"shareid", R"("K7")"},
                    {"isshowfull", "1"},
                    {"isshowdaily", "0"},
                    {"moneydaily", "2000"},
                    {"moneyads", "500"},
                    {"saleoff", "100"},
                    {"urlnews", R"("")"},
                    {"titleNotify", R"("")"},
                    {"messageNotify", R"("")"}});
    std::string members;
    for (const auto& [key, value] : changes) {
        // Skipped here rather than erased earlier, since the empty value must first hold off the
        // default: {"id", ""} gives a reply without an id.
        if (value.empty()) continue;
        members.append(members.empty() ? "\"" : ",\"").append(key).append("\":").append(value);
    }
    return "{" + members + "}";
}

}  // namespace test
