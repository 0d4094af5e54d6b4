#include <unistd.h>

#include "DesktopTest.h"
#include "Services/Files.h"
#include "Support/Eventually.h"
#include "Support/LoopbackServer.h"

namespace test {
namespace {

using namespace testing;
using JavaHost = DesktopTest;

TEST_F(JavaHost, ValuesCrossBothWaysAndFailuresLeaveNothingBehind) {
    Process& probe = launch("bridge");
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_THAT(lines(probe),
                ElementsAre("echo [Việt 🏆 6 -7 true]", "not true", "null []", "throwing failed",
                            "no method missing", "no class missing", "unready class failed",
                            "unready class again failed", "misfit failed", "survivors 0",
                            "encoded [a+b%26%C4%91%3D%F0%9F%8F%86]", "launched", "ended"));
    EXPECT_THAT(probe.output(), HasSubstr("IllegalStateException: on purpose"));
    EXPECT_THAT(probe.output(), HasSubstr("ExceptionInInitializerError"));
}

TEST_F(JavaHost, HasEveryMethodThatTheGameCallsAndFinishAppQuits) {
    Process& probe = launch("methods");
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_THAT(lines(probe), Contains("found 36"));
}

TEST_F(JavaHost, PhoneServicesReportFailureUnlessSimulated) {
    Process& probe = launch("phone");
    EXPECT_TRUE(probe.awaits("> launched"));
    EXPECT_TRUE(eventually([&] { return std::ranges::count(lines(probe), "sms 0") == 2; }));
    EXPECT_THAT(lines(probe),
                UnorderedElementsAre("launched", "keyboard 1 0", "login 0 []", "invited []",
                                     "video 2", "purchase 1 0 [coins🏆]", "sms 0", "sms 0"));
    EXPECT_THAT(probe.output(), Not(HasSubstr("Simulated")));
}

TEST_F(JavaHost, SimulatedServicesSucceedAndAnSmsOnlyWhenThePaymentServerTakesIt) {
    // The port is fixed, so the address is this process's own.
    const std::string host = "127.201." + std::to_string(getpid() / 250 % 250) + '.' +
                             std::to_string(getpid() % 250 + 1);
    const std::string sent = "/paymentgame/naptien/simulatesms?number=8730&text=NAP+secret%261";
    const LoopbackServer payments(
        [&](const std::string& target) {
            return LoopbackServer::reply(200,
                                         target == sent ? R"({"status":1})" : R"({"status":-1})");
        },
        host, 7982);

    Process& probe = launch("phone", {"--simulate", "--payment-host", host});
    for (const char* last : {"> video 3", "> sms 0", "> push"}) EXPECT_TRUE(probe.awaits(last));
    EXPECT_THAT(lines(probe),
                UnorderedElementsAre(
                    "launched", "keyboard 1 0", MatchesRegex(R"(login 1 \[simulated-[0-9]{15}\])"),
                    MatchesRegex(R"(invited \[[0-9]+\|[0-9]+\])"), "video 1", "video 3",
                    "purchase 1 1 [coins🏆]", "sms 1", "sms 0", MatchesRegex(R"(push \[.+\])")));
    EXPECT_THAT(probe.output(), HasSubstr("Simulated: the store purchase"));
    EXPECT_THAT(probe.output(), Not(ContainsRegex("kickora: [^\n]*(secret|simulated-)")));
}

TEST_F(JavaHost, OnlyWebAddressesReachTheBrowserAndNoShellReadsThem) {
    ASSERT_TRUE(
        engine::writeFile(home / "xdg-open", "#!/bin/sh\necho \"$# $1\" >>\"$HOME/opened\"\n"));
    std::filesystem::permissions(home / "xdg-open", std::filesystem::perms::owner_all);
    launch("browser");
    const auto opened = [this] { return engine::readFile(home / "opened").value_or(""); };
    EXPECT_TRUE(eventually([&] { return opened().find("a.test") != std::string::npos; }));
    EXPECT_EQ(opened(), "1 https://a.test/?q=$(id);x%20y\n");
}

}  // namespace
}  // namespace test
