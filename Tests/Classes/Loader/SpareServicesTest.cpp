/*
 * Checks the addresses that ApiManager builds and the sound download that ends in a file.
 * SoundLoader reports its start first and then either the saved path or an error, and the download
 * helper collects these as strings in the order they came.
 */
#include "Loader/ApiManager.h"
#include "Loader/SoundLoader.h"
#include "Services/Files.h"
#include "Support/GameTest.h"

namespace test {
namespace {

using testing::ElementsAre;

using WebService = GameTest;

TEST_F(WebService, AddressesKeepTheirParametersWhateverTheValues) {
    // An &, # or space is escaped so that it cannot end a parameter, while = and / pass. The %s
    // must come out unchanged, which it would not if the value were used as a format string.
    const std::pair<std::string, const char*> cases[] = {
        {ApiManager::createUrlLoginNomal("an", "a&b=%s"),
         "LoginUser?userName=an&password=a%26b=%s"},
        {ApiManager::createUrlLoginFB("x#y"), "LoginUserByFacebook?sessionID=x%23y"},
        {ApiManager::createUrlGetClass(""), "LoadListCentral?condition="},
        {ApiManager::createUrlGetPackageOfClass(1, 2, 3),
         "getListGroup?EnterpriseID=1&ParentGroupID=2&UserID=3&condition=&Lang=vi"},
        {ApiManager::createUrlGetProfile(-4), "LoadInfo?userID=-4&language=vi"},
        {ApiManager::createUrlSubmitProfile(5, "An Le", "ok"),
         "UpdateProfileUser?userID=5&displayName=An%20Le&status=ok"},
        {ApiManager::createUrlGetPointOfWeek(6, "1/2", "8/2"),
         "StatisticalGrade?fromDate=1/2&toDate=8/2&userID=6"},
    };
    for (const auto& [url, query] : cases) {
        EXPECT_EQ(url, std::string("http://web.test/service/") + query);
    }
}

struct SoundDownload : GameTest {
    // The callbacks that ran.
    std::vector<std::string> download(const std::string& body, int status = 200) {
        std::vector<std::string> events;
        SoundLoader::loadSound(
            "http://web.test/goal", 3, [&] { events.emplace_back("start"); },
            [&] { events.emplace_back("error"); },
            [&](const std::string& saved) { events.push_back(saved); });
        server.expect("http://web.test/goal").reply(body, status);
        return events;
    }

    const std::string folder = phone.services.writableFolder + "/sounds";
    const std::string path = folder + "/3.mp3";
};

TEST_F(SoundDownload, OnlyAWholeSoundReplacesTheOldOne) {
    // The explicit length keeps the bytes behind the zero. Being shorter than the sound before it,
    // this one also shows that nothing of the old file remains, and the failures after it must
    // leave it untouched.
    const std::string sound("I\0D3", 4);
    EXPECT_THAT(download("a longer, older sound"), ElementsAre("start", path));
    EXPECT_THAT(download(sound), ElementsAre("start", path));
    for (const auto& [body, status] : {std::pair{"", 200}, {"Not found", 404}, {"", 0}}) {
        EXPECT_THAT(download(body, status), ElementsAre("start", "error"));
    }
    EXPECT_EQ(engine::readFile(path), sound);
}

TEST_F(SoundDownload, AFileThatCannotBeWrittenIsAnError) {
    // A plain file where the folder should be keeps the sound from being written.
    ASSERT_TRUE(engine::writeFile(folder, "in the way"));
    EXPECT_THAT(download("sound"), ElementsAre("start", "error"));
}

}  // namespace
}  // namespace test
