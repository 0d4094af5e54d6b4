#include "Services/SqliteStore.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <atomic>
#include <csignal>

#include "LogRecorder.h"
#include "Services/Files.h"
#include "Services/FolderLock.h"
#include "Support/Eventually.h"
#include "Support/TempFolder.h"

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;
using namespace testing;
namespace fs = std::filesystem;

class Settings : public Test {
protected:
    std::unique_ptr<SqliteStore> open() const { return SqliteStore::open(path); }

    TempFolder folder;
    std::string path = folder / "settings.db";
    LogRecorder log;
};

TEST_F(Settings, AnyBytesLastAcrossARestartInAFileThatOnlyItsOwnerReads) {
    const Store::Changes values{
        {"empty", ""}, {"bytes", "a\0\xff"s}, {"x'); DROP TABLE entries; --", "Việt 🏆"}};
    ASSERT_TRUE(open()->setText("bytes", "replaced"));
    ASSERT_TRUE(open()->write(values));

    const auto store = open();
    for (const auto& [key, value] : values) EXPECT_EQ(store->read(key), value);
    EXPECT_EQ(store->read("absent"), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Settings, AKillAtAnyMomentKeepsEveryWriteThatReturnedAndNoHalfOfOne) {
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& returned = *std::construct_at(static_cast<std::atomic<int>*>(shared), 0);
    for (int round = 0; round < 15; ++round) {
        const int before = returned;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const auto store = open();
            for (int count = before + 1;; ++count) {
                const std::string text = std::to_string(count);
                const std::string padding(20'000 + count % 2, '.');
                if (!store->write({{"paid", text}, {"pad", padding}, {"queued", text}})) _exit(1);
                returned = count;
            }
        }
        EXPECT_TRUE(eventually([&] { return returned > before; }));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 150));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto store = open();
        EXPECT_GE(store->integer("paid", 0), returned);
        EXPECT_EQ(store->text("paid"), store->text("queued"));
    }
    munmap(shared, sizeof returned);
    EXPECT_EQ(log.text, "");
}

TEST_F(Settings, AWriteToAFullDiskIsReportedAndChangesNothing) {
    const auto store = open();
    ASSERT_TRUE(store->setText("coins", "100"));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{50'000, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool isWritten = store->write({{"coins", "0"}, {"large", std::string(100'000, 'x')}});
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(isWritten);
    EXPECT_THAT(log.text, HasSubstr("Cannot save"));
    EXPECT_EQ(store->text("coins"), "100");
    EXPECT_TRUE(store->setText("later", "works"));
    EXPECT_EQ(open()->text("coins"), "100");
}

TEST_F(Settings, EachDamagedFileIsSetAsideUnchanged) {
    ASSERT_TRUE(open()->setText("purchases", std::string(30'000, 'p')));
    const std::string sound = readFile(path).value_or("");
    const std::vector<std::string> damaged{
        std::string(5000, '?'), sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 4096, std::string(4096, '\x7f'))};

    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(writeFile(path, bytes));
        const auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->read("purchases"), std::nullopt);
        EXPECT_TRUE(store->setText("fresh", "start"));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(readFile(path + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
    }
    EXPECT_THAT(log.text, HasSubstr("is damaged"));
}

TEST_F(Settings, AFileThatCannotBeOpenedIsNotTakenForDamaged) {
    fs::create_directory(path);
    EXPECT_FALSE(open());
    EXPECT_TRUE(fs::is_directory(path));
}

TEST(FolderLock, RefusesASecondInstanceUntilTheFirstHasGone) {
    const TempFolder parent;
    const std::string folder = parent / "new/data";
    {
        const FolderLock first(folder);
        EXPECT_TRUE(first.isHeld());
        EXPECT_THAT(FolderLock(folder).problem(), HasSubstr("Another instance"));
    }
    EXPECT_TRUE(FolderLock(folder).isHeld());
    EXPECT_THAT(FolderLock(folder + "/lock/below").problem(), HasSubstr("Cannot use"));
}

}  // namespace
}  // namespace test
