#pragma once

#include <gmock/gmock.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Answer.h"
#include "ServerProcess.h"

// The MD5 digest of the practice password, and two others.
inline const std::string kPracticeDigest = "977aeb4565165a3eb54e24cf88900147";
inline const std::string kDigest(32, 'a');
inline const std::string kOtherDigest(32, 'b');

// A new server on a loopback address of this process's own, asked as the game asks it.
class ServerTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void restart();

    // The body of a 200 reply to an address or a path, which is sent as it stands.
    std::string fetch(const std::string& address) const;
    int httpStatus(const std::string& path) const;
    Answer game(const std::string& request, int language = 0) const;
    Answer payment(const std::string& request) const;

    Answer signUp(const std::string& name, const std::string& digest) const;
    Answer logIn(const std::string& name, const std::string& digest) const;
    Answer logInSocially(const std::string& token) const;
    Answer practice() const { return logIn("practice", kPracticeDigest); }
    Answer bet(const std::string& player, const std::string& match, const std::string& rest) const;
    std::string hotMatch() const;
    // The rows of all pages of a list.
    std::vector<Answer> allPages(const std::string& request) const;

    static std::string idOf(const Answer& answer) { return std::to_string(answer.integer("id")); }

    std::string host_;
    test::TempFolder folder_;
    std::filesystem::path dataDir_ = folder_.path();
    std::unique_ptr<ServerProcess> server_;
};
