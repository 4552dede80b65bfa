/*
 * Checks the store of private chat histories, which keeps one list per partner in memory and one
 * JSON file per partner under the player's own folder. Adding touches memory only; saving writes
 * the file, and the first successful load reads it, replaces the list in memory and marks the
 * partner as loaded. The tests call Clear to stand for a new run, because it forgets lists and
 * marks but leaves files alone. From there they follow damaged, empty, unreadable and half-written
 * files, and the deletion of a partner or of a whole role.
 */
#include "social/chat_local_data_manager.h"

#include <csignal>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "engine/core/folders.h"
#include "social/chat_fixture.h"
#include "support/base/log_capture.h"

namespace kage {
namespace {

namespace fs = std::filesystem;

// While it lives, a file that its owner may not read cannot be read by this process, even one that runs as root.
class OwnRightsOnly {
public:
    // Reads the current rights before lowering them, so the destructor can put back exactly what
    // was held. Only the effective set shrinks; the permitted set stays, and without it the rights
    // could not be raised again.
    OwnRightsOnly() {
        syscall(SYS_capget, &mHeader, mHeld);
        __user_cap_data_struct fewer[2] = {mHeld[0], mHeld[1]};
        // Both capabilities have numbers below 32, so they lie in the first of the two words.
        fewer[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &mHeader, fewer);
    }
    ~OwnRightsOnly() { syscall(SYS_capset, &mHeader, mHeld); }
    // A copy would restore the rights when it died, while the original was still meant to hold
    // them down.
    OwnRightsOnly(const OwnRightsOnly&) = delete;
    OwnRightsOnly& operator=(const OwnRightsOnly&) = delete;

private:
    // Process id 0 means the calling thread, and version 3 of the interface expects two data
    // structs, hence the arrays of two.
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mHeld[2] = {};
};

class ChatHistoryTest : public ChatTest {
protected:
    // The store is one instance for the whole process, so lists and loaded marks of an earlier
    // test must go first.
    ChatHistoryTest() { mStore.Clear(); }

    // The fields not set here, such as time and fileId, stay unset and are written as null.
    static ChatItemContent Entry(std::string content) {
        ChatItemContent entry;
        entry.sender = std::string(kMe);
        entry.reciver = "Aiko";
        entry.type = "001";
        entry.content = std::move(content);
        entry.length = 3;
        return entry;
    }

    // Spells the path out instead of asking GetSavePath, so a change of the layout on disk makes
    // these tests fail.
    std::string FileOf(std::string_view partner) const {
        return Folders::Data() + "/" + std::string(kMe) + "/" + std::string(partner) + ".txt";
    }

    ChatLocalDataManager& mStore = *ChatLocalDataManager::Instance();
    LogCapture mLog;
};

TEST_F(ChatHistoryTest, AHistoryKeepsFiftyAndTheNewestAndItsFileHoldsThemAll) {
    for (int i = 0; i < 52; ++i) mStore.AddChatDataByPlayer("Aiko", Entry(std::to_string(i)));
    const Shared<ChatHistory> list = mStore.playerChatData.Get("Aiko");
    // Entries 0 to 51 were added and 51 are kept, so only \"0\" has gone and \"1\" leads the list.
    ASSERT_EQ(list->Count(), 51);
    EXPECT_EQ(*(*list)[0]->content, "1");
    mStore.SaveChatDataByPlayer("Aiko");
    // Parses the file directly; a load through the store could be answered from memory and prove
    // nothing about the disk.
    const Shared<ChatHistory> read = ChatLocalDataManager::JsonToObject(ReadTextFile(FileOf("Aiko")).value());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Count(), 51);
}

TEST_F(ChatHistoryTest, TheFileIsAsciiWithNullsForUnsetTextsAndComesBackUnchanged) {
    // Holds one of each hard case: a two-byte character, one that needs a surrogate pair, quotes,
    // a newline and the delete character.
    ChatItemContent entry = Entry("caf\xc3\xa9 \xf0\x9f\x98\x80 \"q\"\n\x7f");
    entry.SceneName = std::nullopt;
    const std::string text = ChatLocalDataManager::ObjectToJson({MakeShared<ChatItemContent>(entry)});
    // The comparison is on the exact text, so it also fixes the order of the fields and the
    // absence of spaces.
    EXPECT_EQ(text,
              R"([{"sender":"Kenji","reciver":"Aiko","type":"001","content":"caf\u00e9 \ud83d\ude00 \"q\"\n\u007f",)"
              R"("time":null,"sex":null,"job":null,"fileId":null,"autoPlay":null,"length":3,"result":null,)"
              R"("filePath":null,"SceneName":null}])");
    const Shared<ChatHistory> back = ChatLocalDataManager::JsonToObject(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*(*back)[0]->content, *entry.content);
    EXPECT_FALSE((*back)[0]->time);
    EXPECT_EQ((*back)[0]->length, 3);
    // Null means the text is no list of entries, as opposed to an empty list. That includes empty
    // text, although loading an empty file gives an empty history.
    for (const std::string_view bad : {"", "{}", "[1]", "[{\"sender\":", "not json"})
        EXPECT_FALSE(ChatLocalDataManager::JsonToObject(bad)) << bad;
}

TEST_F(ChatHistoryTest, TheFileIsReadOnceAndReplacesWhatWasAdded) {
    mStore.AddChatDataByPlayer("Aiko", Entry("saved"));
    mStore.SaveChatDataByPlayer("Aiko");
    mStore.Clear();
    EXPECT_FALSE(mStore.LoadedByPlayer("Aiko"));
    // Adding creates a list in memory but does not mark the partner as loaded, so the next load
    // still goes to the file and \"unsaved\" is lost to \"saved\".
    mStore.AddChatDataByPlayer("Aiko", Entry("unsaved"));
    Shared<ChatHistory> list = mStore.LoadChatDatabyPlayer("Aiko");
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(*(*list)[0]->content, "saved");
    EXPECT_TRUE(mStore.LoadedByPlayer("Aiko"));
    WriteTextFile(FileOf("Aiko"), "[]");
    // The file now says there are no entries, yet the answer is still one: a loaded partner is
    // served from memory.
    EXPECT_EQ(mStore.LoadChatDatabyPlayer("Aiko")->Count(), 1);
    // No file yet: what is in memory, and the next call looks again.
    EXPECT_FALSE(mStore.LoadChatDatabyPlayer("Bo"));
    EXPECT_FALSE(mStore.LoadedByPlayer("Bo"));
}

// A damaged history keeps its whole entries, goes aside under a name of its own, and the next save starts from what
// was kept.
TEST_F(ChatHistoryTest, ADamagedFileKeepsItsWholeEntriesAndIsSetAside) {
    for (const char* content : {"one", "two", "three"}) mStore.AddChatDataByPlayer("Aiko", Entry(content));
    mStore.SaveChatDataByPlayer("Aiko");
    const std::string good = ReadTextFile(FileOf("Aiko")).value();
    // The inner search finds the comma before the second entry; starting one past it finds the
    // comma before the third.
    const size_t third = good.find(",{\"sender\"", good.find(",{\"sender\"") + 1);
    struct Damage {
        std::string text;
        int whole;
    };
    // The cuts fall inside the third entry, before its comma, after its comma and before the
    // closing bracket. Then come a control byte where a value belongs, a first entry that lacks
    // its closing brace, and an object where a list should be. An entry counts as whole only once
    // its brace is closed.
    const Damage damages[] = {
        {good.substr(0, good.size() * 2 / 3), 2},
        {good.substr(0, third), 2},
        {good.substr(0, third + 1), 2},
        {good.substr(0, good.size() - 1), 3},
        {good.substr(0, third) + ",{\"sender\":\x01}]", 2},
        {good.substr(0, good.find("\"length\":3") + 10), 0},
        {"{\"sender\":\"x\"}", 0},
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        // Without this the partner would still count as loaded from the round before, and the new
        // damage would not be read.
        mStore.Clear();
        WriteTextFile(FileOf("Aiko"), damages[i].text);
        mStore.AddChatDataByPlayer("Aiko", Entry("unsaved"));
        const Shared<ChatHistory> list = mStore.LoadChatDatabyPlayer("Aiko");
        ASSERT_TRUE(list) << i;
        // With nothing whole, what is in memory stays.
        ASSERT_EQ(list->Count(), std::max(damages[i].whole, 1)) << i;
        EXPECT_EQ(*(*list)[0]->content, damages[i].whole ? "one" : "unsaved") << i;
        EXPECT_TRUE(mStore.LoadedByPlayer("Aiko")) << i;
        // The first copy has no number and the second is number 2, so round i = 1 gives
        // \".damaged.2\". Each round must find a free name and leave the earlier copies alone.
        const std::string aside = FileOf("Aiko") + (i == 0 ? ".damaged" : fmt::format(".damaged.{}", i + 1));
        EXPECT_EQ(ReadTextFile(aside), damages[i].text) << i;

        mStore.AddChatDataByPlayer("Aiko", Entry("next"));
        mStore.SaveChatDataByPlayer("Aiko");
        const Shared<ChatHistory> saved = ChatLocalDataManager::JsonToObject(ReadTextFile(FileOf("Aiko")).value());
        ASSERT_TRUE(saved) << i;
        // The kept entries plus \"next\": the first row gives 2 + 1 = 3, and a row with nothing
        // whole gives 1 + 1 = 2.
        EXPECT_EQ(saved->Count(), std::max(damages[i].whole, 1) + 1) << i;
    }
    EXPECT_EQ(ReadTextFile(FileOf("Aiko") + ".damaged"), damages[0].text);
    // One error is logged for each damaged file, and none for the loads and saves that went well.
    EXPECT_EQ(mLog.Errors().size(), std::size(damages));
}

// An empty file reads as a file without entries: it replaces what was added, and is neither damaged nor set aside.
TEST_F(ChatHistoryTest, AnEmptyFileIsAnEmptyHistory) {
    WriteTextFile(FileOf("Aiko"), "");
    mStore.AddChatDataByPlayer("Aiko", Entry("unsaved"));
    const Shared<ChatHistory> list = mStore.LoadChatDatabyPlayer("Aiko");
    ASSERT_TRUE(list);
    // The added entry is gone, in contrast to a damaged file with nothing whole, where it stays.
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_TRUE(mStore.LoadedByPlayer("Aiko"));
    EXPECT_FALSE(FileExists(FileOf("Aiko") + ".damaged"));
    EXPECT_TRUE(mLog.Errors().empty());

    mStore.AddChatDataByPlayer("Aiko", Entry("one"));
    mStore.SaveChatDataByPlayer("Aiko");
    const Shared<ChatHistory> saved = ChatLocalDataManager::JsonToObject(ReadTextFile(FileOf("Aiko")).value());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Count(), 1);
}

// A history that cannot be read is not written over, and once it reads it is saved again.
TEST_F(ChatHistoryTest, AHistoryThatCannotBeReadIsNotWrittenOverUntilItIsRead) {
    mStore.AddChatDataByPlayer("Aiko", Entry("one"));
    mStore.SaveChatDataByPlayer("Aiko");
    const std::string kept = ReadTextFile(FileOf("Aiko")).value();
    mStore.Clear();
    fs::permissions(FileOf("Aiko"), fs::perms::none);
    {
        // Root may read a file whatever its mode, so removing the permissions is not enough by
        // itself. The block ends the restriction before the file is opened up again.
        const OwnRightsOnly rights;
        EXPECT_FALSE(mStore.LoadChatDatabyPlayer("Aiko"));
        EXPECT_FALSE(mStore.LoadedByPlayer("Aiko"));
        mStore.AddChatDataByPlayer("Aiko", Entry("unsaved"));
        // This save must do nothing. Memory holds just \"unsaved\", and writing it would destroy
        // the history that could not be read.
        mStore.SaveChatDataByPlayer("Aiko");
    }
    fs::permissions(FileOf("Aiko"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadTextFile(FileOf("Aiko")), kept);

    const Shared<ChatHistory> list = mStore.LoadChatDatabyPlayer("Aiko");
    ASSERT_TRUE(list);
    // A successful load replaces \"unsaved\" with the file's entry and lifts the block, so the
    // save below writes both \"one\" and \"two\".
    EXPECT_EQ(*(*list)[0]->content, "one");
    mStore.AddChatDataByPlayer("Aiko", Entry("two"));
    mStore.SaveChatDataByPlayer("Aiko");
    const Shared<ChatHistory> saved = ChatLocalDataManager::JsonToObject(ReadTextFile(FileOf("Aiko")).value());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Count(), 2);
}

TEST_F(ChatHistoryTest, NamesThatAreNoPlainFileNamesStayInMemory) {
    // The explicit length of 3 keeps the zero byte inside the name; without it the string would
    // end after \"a\".
    for (const std::string& partner : List<std::string>{"../evil", "a/b", "a\\b", ".", "..", std::string("a\0b", 3)}) {
        mStore.AddChatDataByPlayer(partner, Entry("x"));
        mStore.SaveChatDataByPlayer(partner);
        EXPECT_EQ(mStore.LoadChatDatabyPlayer(partner)->Count(), 1);
    }
    // Searches all depths, so a file that landed in a subfolder would be found too.
    EXPECT_EQ(ListFiles(Folders::Data(), FolderDepth::All).size(), 0u);
    // An empty path is the sign that a name is refused and that nothing may be written for it.
    EXPECT_EQ(mStore.GetSavePath(".."), "");
    EXPECT_EQ(mStore.GetSavePath("a/b"), "");
    EXPECT_EQ(mStore.GetSavePath(""), "") << "a player without a name has no folder of his own";
}

TEST_F(ChatHistoryTest, DeletingForgetsOnlyPartnersInMemory) {
    mStore.AddChatDataByPlayer("Aiko", Entry("a"));
    mStore.SaveChatDataByPlayer("Aiko");
    mStore.Clear();
    // Never added or loaded in this run: its file stays.
    mStore.DeleteChatMessage("Aiko");
    EXPECT_TRUE(FileExists(FileOf("Aiko")));
    // Loading brings the partner into memory, and the same call that did nothing before now
    // removes the file and the loaded mark.
    mStore.LoadChatDatabyPlayer("Aiko");
    mStore.DeleteChatMessage("Aiko");
    EXPECT_FALSE(FileExists(FileOf("Aiko")));
    EXPECT_FALSE(mStore.LoadedByPlayer("Aiko"));
}

// The copies that were set aside of a damaged history hold the same lines, and a deletion takes them too; another
// partner's copy, or a file that merely looks like one, stays.
TEST_F(ChatHistoryTest, DeletingAHistoryTakesItsDamagedCopies) {
    for (const char* partner : {"Aiko", "Bo"}) {
        // Two rounds per partner give \".damaged\" and \".damaged.2\". The clear makes the second
        // round read the file again.
        for (int copy = 0; copy < 2; ++copy) {
            mStore.Clear();
            WriteTextFile(FileOf(partner), "[{\"sender\":");
            mStore.LoadChatDatabyPlayer(partner);
        }
    }
    WriteTextFile(FileOf("Aiko") + ".damaged.old", "");
    // Deletion acts on partners in memory only, and the clears above dropped Aiko, so she has to
    // be added again.
    mStore.AddChatDataByPlayer("Aiko", Entry("a"));
    mStore.SaveChatDataByPlayer("Aiko");
    mStore.DeleteChatMessage("Aiko");
    EXPECT_FALSE(FileExists(FileOf("Aiko")));
    EXPECT_FALSE(FileExists(FileOf("Aiko") + ".damaged"));
    EXPECT_FALSE(FileExists(FileOf("Aiko") + ".damaged.2"));
    EXPECT_TRUE(FileExists(FileOf("Aiko") + ".damaged.old"));
    EXPECT_TRUE(FileExists(FileOf("Bo") + ".damaged.2"));

    mStore.AddChatDataByPlayer("Bo", Entry("b"));
    // A role deletion covers the whole folder: Bo's copies go although nobody deleted his history
    // by itself.
    mStore.OnDeleteRoleSent(kMe);
    mStore.OnRoleList({});
    EXPECT_FALSE(FileExists(FileOf("Bo") + ".damaged"));
    EXPECT_FALSE(FileExists(FileOf("Bo") + ".damaged.2"));
}

TEST_F(ChatHistoryTest, ARoleDeletionWipesItsHistoryOnlyOnceTheServerAgrees) {
    mStore.AddChatDataByPlayer("Aiko", Entry("a"));
    mStore.SaveChatDataByPlayer("Aiko");
    mStore.OnDeleteRoleSent(kMe);
    // The refusal withdraws the pending deletion, so the list that follows wipes nothing although
    // Kenji is missing from it.
    mStore.OnDeleteRoleRefused();
    mStore.OnRoleList({});
    EXPECT_TRUE(FileExists(FileOf("Aiko")));
    // The role is still listed: the deletion did not happen.
    mStore.OnDeleteRoleSent(kMe);
    mStore.OnRoleList({std::string(kMe)});
    EXPECT_TRUE(FileExists(FileOf("Aiko")));
    mStore.OnDeleteRoleSent(kMe);
    // Both conditions now hold, a deletion was sent and the list comes without the role, so the
    // file and the lists in memory go.
    mStore.OnRoleList({"Other"});
    EXPECT_FALSE(FileExists(FileOf("Aiko")));
    EXPECT_TRUE(mStore.playerChatData.IsEmpty());
}

// A writer saves one of two histories over and over and is killed at random moments: the file always holds one of
// them whole.
TEST_F(ChatHistoryTest, AWriterKilledAtAnyMomentLeavesAWholeHistory) {
    std::string contents[2];
    Shared<ChatHistory> histories[2];
    // Each version is 51 entries of 2,000 equal letters, over 100,000 characters, so a save takes
    // long enough for a kill to land inside it. The letter tells the versions apart.
    for (int version = 0; version < 2; ++version) {
        mStore.ClearChatDataByPlayer("Aiko");
        for (int i = 0; i < 51; ++i)
            mStore.AddChatDataByPlayer("Aiko", Entry(std::string(2000, static_cast<char>('a' + version))));
        mStore.SaveChatDataByPlayer("Aiko");
        contents[version] = ReadTextFile(FileOf("Aiko")).value();
        // Takes a list of its own, since the next round clears and refills the one in the store.
        histories[version] = MakeShared<ChatHistory>(*mStore.playerChatData.Get("Aiko"));
    }
    // The fixed seed gives the same sequence of delays each time; the point a kill hits still
    // depends on scheduling.
    std::mt19937 random(29);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child loops until it is killed and must not leave this block, or it would go on
            // running the tests as a second process.
            for (int version = 0;; version ^= 1) {
                mStore.playerChatData.Set("Aiko", histories[version]);
                mStore.SaveChatDataByPlayer("Aiko");
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(100, 5000)(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing writes while the file is read, and the status
        // shows that the signal ended it and not an exit of its own.
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The parent's memory still holds a list marked as loaded; without the clear, the load
        // would not touch the file.
        mStore.Clear();
        const Shared<ChatHistory> read = mStore.LoadChatDatabyPlayer("Aiko");
        ASSERT_TRUE(read) << kill;
        EXPECT_EQ(read->Count(), 51);
        const std::string text = ReadTextFile(FileOf("Aiko")).value();
        // The count alone would miss a mix of the two versions, so the text must equal one of them
        // exactly. A kill before the child's first save passes too, since the previous whole file
        // is still there.
        EXPECT_TRUE(text == contents[0] || text == contents[1]) << kill;
    }
}

}  // namespace
}  // namespace kage
