#include <csignal>

#include "DesktopTest.h"
#include "Services/Files.h"
#include "Support/Eventually.h"
#include "Support/LoopbackServer.h"

namespace test {
namespace {

using namespace testing;
using Launcher = DesktopTest;

TEST_F(Launcher, NamesWhatIsWrongWithAnOptionAndStartsNothing) {
    ASSERT_TRUE(engine::writeFile(home / "typo.ini", "game-hots = a\n"));
    const std::vector<std::pair<Words, std::string>> cases{
        {{"--colour"}, "--colour"},
        {{"--size", "720"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--banner", "tall"}, "--banner"},
        {{"--game-host", "a:80"}, "--game-host"},
        {{"--picture-host", "http://a"}, "--picture-host"},
        {{"--sound-folder", "../x"}, "--sound-folder"},
        {{"--data-dir"}, "--data-dir"},
        {{"--ca-file", home / "absent.pem"}, "absent.pem"},
        {{"--settings", home / "absent.ini"}, "absent.ini"},
        {{"--settings", home / "typo.ini"}, "game-hots"}};
    for (const auto& [options, culprit] : cases) {
        Process& launcher = launch("device", options);
        EXPECT_GT(launcher.exitCode(), 0) << culprit;
        EXPECT_THAT(launcher.output(), HasSubstr(culprit));
    }
    Process& help = launch("device", {"--help"});
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--simulate"));
    EXPECT_FALSE(std::filesystem::exists(home / ".local"));
}

TEST_F(Launcher, OptionsOverrideTheSettingsFileWhichOverridesTheDefaults) {
    ASSERT_TRUE(
        engine::writeFile(home / ".config/kickora/settings.ini",
                          "# Ours\ngame-host = games.test\nad-host = ads.test\nbanner = 90\n"
                          "simulate = true\nfanpage-url = \"https://a.test/?id=1\"\n"));
    Process& probe = launch("device", {"--ad-host", "other.test"}, {"LANG=vi_VN.UTF-8"});
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_THAT(lines(probe),
                IsSupersetOf(Words{"game-host=games.test", "ad-host=other.test", "simulate=true",
                                   "payment-host=127.0.0.1", "fanpage-url=https://a.test/?id=1",
                                   "sound-folder=sounds", "banner 90", "speaks vi", "numbers C",
                                   "folder " + home / ".local/share/kickora"}));
}

TEST_F(Launcher, ADataFolderWithAnyNameKeepsTheDeviceAndBothStores) {
    const std::string folder = home / "dữ liệu";
    const auto run = [&](const std::string& dataDir) {
        Process& probe = launch("device", {"--data-dir", dataDir}, {"LC_ALL=C", "LANG=vi_VN"});
        EXPECT_EQ(probe.exitCode(), 0);
        return lines(probe);
    };
    const Words first = run(folder.substr(1) + '/');
    EXPECT_THAT(first, IsSupersetOf(Words{"folder " + folder, "kept [] []", "speaks en"}));
    const auto device =
        std::ranges::find_if(first, Matches(MatchesRegex(R"(device \[[0-9a-f]{16}\])")));
    ASSERT_NE(device, first.end());

    EXPECT_THAT(run(folder), IsSupersetOf(Words{*device, "kept [coins] [hunter2]"}));
    EXPECT_THAT(run(home / "other"), Not(Contains(*device)));
}

TEST_F(Launcher, RefusesASecondInstanceOnTheSameData) {
    Process& first = launch("");
    ASSERT_TRUE(first.awaits("> launched"));
    Process& second = launch("");
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.output(), HasSubstr("Another instance is already using"));

    first.signal(SIGKILL);
    first.exitCode();
    EXPECT_EQ(launch("device").exitCode(), 0);
}

TEST_F(Launcher, SigtermQuitsCleanlyWithARequestUnderWay) {
    const LoopbackServer silent([](const std::string&) { return std::nullopt; });
    Process& probe = launch("request", {"--web-service-url", silent.url("/")});
    ASSERT_TRUE(eventually([&] { return !silent.targets().empty(); }));
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(probe.output(), "> launched\n> ended\n");
}

TEST_F(Launcher, SaysSoWhenThereIsNoDisplay) {
    Process& probe = launch("", {}, {"SDL_VIDEODRIVER"});
    EXPECT_EQ(probe.exitCode(), 1);
    EXPECT_THAT(probe.output(), HasSubstr("Cannot open a window"));
}

}  // namespace
}  // namespace test
