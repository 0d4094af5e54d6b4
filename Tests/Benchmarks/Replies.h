#pragma once

#include <map>
#include <string>

// Long replies, with the local servers' team names, logos and avatars.
namespace bench {

// The file behind each address that the replies name.
std::map<std::string, std::string> servedPictures();

// A JSON array of the row, in which $N, $HOME, $AWAY, $LOGO1, $LOGO2 and $FACE change each time.
std::string rows(const std::string& row, int count);

inline const std::string kMatchRow =
    R"({"id":$N,"name":"$HOME vs $AWAY","img1":"$LOGO1","img2":"$LOGO2","isactive":1,)"
    R"("timestart":"20:30\n01/02","rateeuro":"1.80|3.20|4.50","rateasia":"0:0.75|1.91|1.99",)"
    R"("ratescore":"2.25|1.85|2.05","score":"2 : 1","info1":"http://game.test/en/team/1",)"
    R"("info2":"http://game.test/en/team/2","infomatch":"http://game.test/en/match/$N"})";

// An accepting reply with the rows under `member`.
std::string listReply(const std::string& member, const std::string& row, int count);

}  // namespace bench
