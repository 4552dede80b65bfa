#include "engine/core/preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/files.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "support/base/folders.h"
#include "support/base/log_capture.h"

namespace kage {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Folders::UseData(mFolder.Path()); }

    void Restart(const std::function<void()>& meanwhile = [] {}) {
        mEngine.reset();
        meanwhile();
        mEngine.emplace(Engine::ClockKind::Manual);
    }

    TemporaryFolder mFolder;
    LogCapture mLog;
    std::optional<Engine> mEngine{Engine::ClockKind::Manual};
};

TEST_F(PreferencesTest, KeepsTypedValuesAcrossRuns) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 1);
    Preferences::SetString("empty", "");
    Preferences::SetString("gone", "x");
    mEngine->Step(0.1);
    EXPECT_TRUE(FileExists(mFolder / "preferences.json"));
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 1);
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetString("gone", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("int", 7), 7);
    EXPECT_EQ(Preferences::GetString("int", "fallback"), "fallback");
}

TEST_F(PreferencesTest, AFailedWriteIsMadeUpForAtTheEnd) {
    Preferences::SetInt("int", 1);
    CreateFolder(mFolder / "preferences.json");
    mEngine->Step(0.1);
    EXPECT_EQ(mLog.Errors().size(), 1u);
    RemoveFolder(mFolder / "preferences.json");
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 1);
}

// Folders where the drafts of the copy's next writes in this process would go, so that they fail while the file's
// own writes succeed, as on a disk that fills up between the two. A write takes the next of a counter of drafts that
// no test here takes this far.
class BlockedCopy {
public:
    explicit BlockedCopy(const TemporaryFolder& folder) {
        for (int draft = 0; draft < kDrafts; ++draft) CreateFolder(folder / Draft(draft));
        mFolder = folder.Path();
    }
    ~BlockedCopy() { Unblock(); }
    BlockedCopy(const BlockedCopy&) = delete;
    BlockedCopy& operator=(const BlockedCopy&) = delete;

    void Unblock() {
        if (mFolder.empty()) return;
        for (int draft = 0; draft < kDrafts; ++draft) RemoveFolder(mFolder / Draft(draft));
        mFolder.clear();
    }

private:
    static constexpr int kDrafts = 1024;
    static std::string Draft(int draft) { return fmt::format("preferences.json.bak.{}-{}.tmp", getpid(), draft); }

    fs::path mFolder;
};

// A copy that could not be written after the file is not left behind older than it: the file damaged later would
// otherwise be recovered from it, with values changed or removed since. The next save writes it again.
TEST_F(PreferencesTest, ACopyThatFailsIsNotLeftOlderThanTheFile) {
    Preferences::SetInt("level", 1);
    Preferences::SetString("removed", "old");
    Restart();
    ASSERT_NE(ReadTextFile(mFolder / "preferences.json.bak").value_or("").find("old"), std::string::npos);

    BlockedCopy blocked(mFolder);
    Preferences::SetInt("level", 2);
    Preferences::DeleteKey("removed");
    mEngine->Step(0.1);
    EXPECT_EQ(mLog.Errors().size(), 1u);
    EXPECT_FALSE(FileExists(mFolder / "preferences.json.bak"));
    EXPECT_EQ(ReadTextFile(mFolder / "preferences.json").value_or("").find("old"), std::string::npos);

    blocked.Unblock();
    Restart([&] { WriteTextFile(mFolder / "preferences.json", ""); });
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_FALSE(Preferences::HasKey("removed"));
}

// However the file is damaged, the store starts from the copy of its last write, and each damaged file stays aside.
TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyReadInstead) {
    Preferences::SetInt("int", 7);
    Preferences::SetString("text", "kept");
    Preferences::SetFloat("float", 0.5f);
    Restart();
    const std::string good = ReadTextFile(mFolder / "preferences.json").value();
    const std::string damages[] = {good.substr(0, good.size() / 3),
                                   good.substr(0, good.size() * 2 / 3),
                                   good.substr(0, good.size() - 2),
                                   "",
                                   "[1, 2]",
                                   "\"text\""};
    for (size_t i = 0; i < std::size(damages); ++i) {
        Restart([&] { WriteTextFile(mFolder / "preferences.json", damages[i]); });
        EXPECT_EQ(Preferences::GetInt("int"), 7) << i;
        EXPECT_EQ(Preferences::GetString("text"), "kept") << i;
        EXPECT_EQ(Preferences::GetFloat("float"), 0.5f) << i;
        const std::string aside =
            i == 0 ? "preferences.json.damaged" : fmt::format("preferences.json.damaged.{}", i + 1);
        EXPECT_EQ(ReadTextFile(mFolder / aside), damages[i]) << i;
    }
    EXPECT_EQ(ReadTextFile(mFolder / "preferences.json.damaged"), damages[0]);
    EXPECT_EQ(mLog.Errors().size(), std::size(damages));
    // What was recovered is written back whole.
    Restart();
    EXPECT_EQ(ReadTextFile(mFolder / "preferences.json"), good);
}

// With no copy, as an older installation has, the values before the cut are kept, but not a number the cut may have
// shortened.
TEST_F(PreferencesTest, ACutFileWithNoCopyKeepsTheValuesBeforeTheCut) {
    WriteTextFile(mFolder / "preferences.json", "{\n  \"a\": 1,\n  \"b\": \"x\",\n  \"c\": {\"d\": 2},\n  \"e\": 12");
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("b"), "x");
    EXPECT_TRUE(Preferences::HasKey("c"));
    EXPECT_FALSE(Preferences::HasKey("e"));
    EXPECT_EQ(mLog.Errors().size(), 1u);
    EXPECT_TRUE(FileExists(mFolder / "preferences.json.damaged"));
    // Written back at once, before any save: a crash now would otherwise leave no settings file at all.
    EXPECT_NE(ReadTextFile(mFolder / "preferences.json").value_or("").find("\"x\""), std::string::npos);
}

// The drafts of writes that a crash cut short do not pile up beside the files.
TEST_F(PreferencesTest, DraftsThatACrashLeftAreRemoved) {
    Preferences::SetInt("int", 1);
    Restart([&] {
        for (const char* draft :
             {"preferences.json.99-0.tmp", "preferences.json.bak.99-1.tmp", "protected.bin.99-2.tmp"})
            WriteTextFile(mFolder / draft, "{");
    });
    EXPECT_EQ(Preferences::GetInt("int"), 1);
    EXPECT_FALSE(ProtectedStore::HasKey("secret"));
    std::vector<std::string> names;
    for (const fs::path& file : ListFiles(mFolder.Path())) names.push_back(file.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"preferences.json", "preferences.json.bak"}));
}

TEST_F(PreferencesTest, SecretsAreUnreadableAndNoticeTampering) {
    for (const char* victim : {"protected.bin", "installation.key"}) {
        ProtectedStore::SetString("Password", "hunter2");
        Restart();
        EXPECT_EQ(ProtectedStore::GetString("Password"), "hunter2");
        for (const fs::path& file : ListFiles(mFolder.Path())) {
            EXPECT_EQ(ReadTextFile(file)->find("hunter2"), std::string::npos);
            EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }

        Restart([&] {
            Bytes bytes = ReadFile(mFolder / victim).value();
            bytes[bytes.size() - 20] ^= 1;
            WriteFile(mFolder / victim, bytes, FileAccess::OwnerOnly);
        });
        EXPECT_FALSE(ProtectedStore::HasKey("Password"));
    }
    EXPECT_EQ(mLog.Errors().size(), 2u);
}

TEST(Folders, DataLiesUnderTheUsersDataHome) {
    const TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    Folders::UseData("");
    EXPECT_EQ(Folders::Data(), home / "kage");
    EXPECT_TRUE(FolderExists(home / "kage"));
}

}  // namespace
}  // namespace kage
