#include "Services/SealedStore.h"

#include <gmock/gmock.h>

#include "LogRecorder.h"
#include "Services/DesktopKeyring.h"
#include "Services/Files.h"
#include "Services/SqliteStore.h"
#include "Support/TempFolder.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

struct FakeKeyring final : Keyring {
    std::optional<std::string> lookUp() override {
        ++lookUps;
        return isOpen ? secret : std::nullopt;
    }
    bool store(const std::string& text) override {
        if (isOpen) secret = text;
        return isOpen;
    }

    std::optional<std::string> secret;
    bool isOpen = true;
    int lookUps = 0;
};

class ProtectedStorage : public Test {
protected:
    struct Run {
        std::unique_ptr<SqliteStore> raw;
        SealingKey key;
        SealedStore store{*raw, key};
    };
    Run start() { return {SqliteStore::open(path), {keyring, keyFile}}; }

    TempFolder folder;
    std::string path = folder / "protected.db";
    std::string keyFile = folder / "protected.key";
    FakeKeyring keyring;
    LogRecorder log;
};

TEST_F(ProtectedStorage, ValuesLastAcrossARestartWithTheirKeyInTheKeyringAlone) {
    EXPECT_EQ(start().store.read("password"), std::nullopt);
    EXPECT_EQ(keyring.lookUps, 0) << "the keyring may prompt, so it is not asked without need";

    ASSERT_TRUE(start().store.write({{"password", "hunter2"}, {"name", ""}}));
    EXPECT_EQ(start().store.read("password"), "hunter2");
    EXPECT_EQ(start().store.read("name"), "");
    EXPECT_THAT(readFile(path), Optional(Not(HasSubstr("hunter2"))));
    EXPECT_FALSE(fileExists(keyFile));
    EXPECT_EQ(log.text, "");
}

TEST_F(ProtectedStorage, WithoutAKeyringTheKeyIsInAnOwnerOnlyFileAndOneLineSaysSo) {
    keyring.isOpen = false;
    {
        Run run = start();
        ASSERT_TRUE(run.store.setText("name", "an"));
        ASSERT_TRUE(run.store.setText("password", "hunter2"));
    }
    EXPECT_THAT(log.text, MatchesRegex("No keyring[^\n]*protected.key\n"));
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    keyring.isOpen = true;
    keyring.secret = std::string(64, 'a');
    EXPECT_EQ(start().store.read("password"), "hunter2");
}

TEST_F(ProtectedStorage, AKeyringThatIsLockedForAWhileLosesNothing) {
    ASSERT_TRUE(start().store.setText("password", "hunter2"));
    keyring.isOpen = false;
    Run run = start();
    EXPECT_EQ(run.store.read("password"), std::nullopt);
    keyring.isOpen = true;
    ASSERT_TRUE(run.store.setText("name", "an"));
    EXPECT_EQ(run.store.read("password"), "hunter2");
}

TEST_F(ProtectedStorage, TamperedValuesReadAsAbsent) {
    Run run = start();
    ASSERT_TRUE(run.store.write({{"password", "hunter2"}, {"name", "an"}}));
    std::string flipped = run.raw->text("password");
    flipped[30] ^= 1;
    for (const std::string& box : {flipped, run.raw->text("name"), std::string("short")}) {
        ASSERT_TRUE(run.raw->setText("password", box));
        EXPECT_EQ(run.store.read("password"), std::nullopt);
    }
}

TEST_F(ProtectedStorage, NothingIsSavedWhenTheKeyCannotBeKept) {
    keyring.isOpen = false;
    fs::create_directory(keyFile);
    Run run = start();
    EXPECT_FALSE(run.store.setText("password", "hunter2"));
    EXPECT_EQ(run.raw->read("password"), std::nullopt);
}

TEST(DesktopKeyring, FailsWhereThereIsNoMessageBusToReach) {
    const TempFolder folder;
    for (const std::string& address : {std::string("autolaunch:"), "unix:path=" + folder / "bus"}) {
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        EXPECT_EQ(DesktopKeyring("Test").lookUp(), std::nullopt);
        EXPECT_FALSE(DesktopKeyring("Test").store("secret"));
    }
}

}  // namespace
}  // namespace test
