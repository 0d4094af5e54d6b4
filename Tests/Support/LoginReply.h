#pragma once

#include <map>
#include <string>

namespace test {

// Values are JSON as it stands in a reply; an empty one leaves the member out.
using JsonMembers = std::map<std::string, std::string>;

// The server accepts "player1": id 7, 1000 coins, offered every way to pay, no notice.
std::string loginReply(JsonMembers changes = {});

// A reply to "getleagues", for tests that only pass through the first tab.
inline const std::string kNoLeagues =
    R"({"status":1,"categories":[],"ishot":0,"titlefixtures":"","imgfixtures":""})";

}  // namespace test
