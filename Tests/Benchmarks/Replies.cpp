#include "Replies.h"

#include <array>
#include <cstring>
#include <utility>

#include "Utils/StringUtil.h"

namespace bench {
namespace {

struct Team {
    const char* name;
    const char* logo;
};

constexpr std::array kTeams{Team{"Port Ember", "port-ember"}, Team{"Lotus Bay", "lotus-bay"},
                            Team{"Azure Cove", "azure-cove"}, Team{"Coral Point", "coral-point"},
                            Team{"Gull Haven", "gull-haven"}, Team{"Saltmere", "saltmere"},
                            Team{"Star Wharf", "star-wharf"}, Team{"Moon Delta", "moon-delta"},
                            Team{"Ironvale", "ironvale"},     Team{"Oakspire", "oakspire"},
                            Team{"Pine Ridge", "pine-ridge"}, Team{"Storm Peak", "storm-peak"},
                            Team{"Sun Mesa", "sun-mesa"},     Team{"Crown Tor", "crown-tor"},
                            Team{"Foxmoor", "foxmoor"},       Team{"Frostby", "frostby"}};
const std::string kFaces = "abcdefghijk";

std::string logoUrl(const Team& team) {
    return std::string("http://game.test/pictures/") + team.logo + ".png";
}

void fill(std::string& text, const char* blank, const std::string& value) {
    for (auto at = text.find(blank); at != std::string::npos; at = text.find(blank, at)) {
        text.replace(at, std::strlen(blank), value);
    }
}

}  // namespace

std::map<std::string, std::string> servedPictures() {
    std::map<std::string, std::string> files;
    for (const Team& team : kTeams) {
        files[logoUrl(team)] = std::string(SERVER_FILES "/pictures/") + team.logo + ".png";
    }
    for (const char face : kFaces) {
        files[StringUtil::getAvatarFacebook({face})] =
            std::string(SERVER_FILES "/avatars/") + face + ".png";
    }
    return files;
}

std::string rows(const std::string& row, int count) {
    std::string array = "[";
    for (std::size_t index = 0; std::cmp_less(index, count); ++index) {
        const Team& home = kTeams[2 * index % kTeams.size()];
        const Team& away = kTeams[(2 * index + 1) % kTeams.size()];
        std::string text = row;
        fill(text, "$N", std::to_string(index + 1));
        fill(text, "$HOME", home.name);
        fill(text, "$AWAY", away.name);
        fill(text, "$LOGO1", logoUrl(home));
        fill(text, "$LOGO2", logoUrl(away));
        fill(text, "$FACE", {kFaces[index % kFaces.size()]});
        array.append(index == 0 ? "" : ",").append(text);
    }
    return array + "]";
}

std::string listReply(const std::string& member, const std::string& row, int count) {
    return R"({"status":1,"message":"","ishot":0,"titlefixtures":"","imgfixtures":"",")" + member +
           "\":" + rows(row, count) + "}";
}

}  // namespace bench
