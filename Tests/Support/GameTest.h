#pragma once

#include <gmock/gmock.h>
#include <string>

#include "Support/Phone.h"

namespace test {

inline const std::string kErrorText = "An error occurred. Please try again.";

class GameTest : public testing::Test {
protected:
    // Runs `send` three times, and ends the request for `endpoint` without a reply, with an
    // unreadable one and with a refusal. Each must hide the spinner and toast for the given time.
    void expectFailuresAreToasted(const std::string& endpoint, const std::function<void()>& send,
                                  float errorSeconds, float refusalSeconds) {
        const std::pair<const char*, SeenToast> cases[] = {
            {"", {kErrorText, errorSeconds}},
            {R"({"status":"1"})", {kErrorText, errorSeconds}},
            {R"({"status":-1,"message":"100%s no"})", {"100%s no", refusalSeconds}},
        };
        for (const auto& [body, toast] : cases) {
            SCOPED_TRACE(endpoint + " answered with: " + body);
            send();
            server.expect(endpoint).reply(body);
            EXPECT_FALSE(phone.showsSpinner());
            EXPECT_EQ(phone.takeToast(), toast);
        }
    }

    Phone phone;
    ScriptedHttp& server = phone.server;
    RecordingJava& java = phone.java;
};

}  // namespace test
