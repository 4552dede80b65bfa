/*
 * Checks the file helpers on a temporary folder: reading and writing, text encodings, copying and
 * deleting of trees, and deletion on background threads. Symbolic links to a folder outside the
 * tree show that copying and deleting do not follow them. Several cases fix which failures return
 * false or nothing and which throw.
 */
#include "base/files.h"
#include "patch/patch_server.h"
#include "patch/q_file_utils.h"
#include "patch/thread_manager.h"
#include "support/base/folders.h"
#include "support/base/log_capture.h"
#include "support/base/loopback.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;
using namespace std::string_literals;

class FileHelpers : public testing::Test {
protected:
    std::string At(const char* name) const { return mFolder / name; }
    TemporaryFolder mFolder;
};

TEST_F(FileHelpers, WritesOnlyIntoFilesThatExist) {
    EXPECT_FALSE(QFileUtils::Write(At("a"), "long text"));
    EXPECT_EQ(QFileUtils::Read(At("a")), std::nullopt);
    QFileUtils::CreateFile(At("a"));
    EXPECT_EQ(QFileUtils::ReadLine(At("a")), std::nullopt);
    EXPECT_TRUE(QFileUtils::Write(At("a"), "long text"));
    // Replaces the whole content, so nothing of the longer text may remain.
    EXPECT_TRUE(QFileUtils::Write(At("a"), "x\r\n"));
    // On a file that exists this changes nothing: the "x" is still there afterwards. WriteLine
    // then appends.
    QFileUtils::CreateFile(At("a"));
    QFileUtils::WriteLine(At("a"), "y");
    EXPECT_EQ(QFileUtils::Read(At("a")), "x\r\ny\n");
    EXPECT_EQ(QFileUtils::ReadLine(At("a")), "x");
    EXPECT_THROW(QFileUtils::WriteLine(At("no/folder"), "y"), FileError);
    // With an empty name this is the folder itself, which DeleteFile does not remove.
    EXPECT_FALSE(QFileUtils::DeleteFile(At("")));
}

// The same é without a mark, and with those of UTF-8, UTF-16 and UTF-32 in both byte orders. FF FE
// 00 00 begins like the UTF-16 mark, so the longer mark has to be tried first. The s suffix keeps
// the zero bytes in the strings.
TEST_F(FileHelpers, ReadsByTheByteOrderMark) {
    for (const std::string& bytes : {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s,
                                     "\xFF\xFE\0\0\xE9\0\0\0"s, "\0\0\xFE\xFF\0\0\0\xE9"s}) {
        WriteTextFile(At("a"), bytes);
        EXPECT_EQ(QFileUtils::Read(At("a")), "é");
    }
}

TEST_F(FileHelpers, CopiesSearchesAndDeletesTreesWithoutLeavingThem) {
    WriteTextFile(At("from/top"), "new");
    WriteTextFile(At("from/a/b/deep"), "deep");
    WriteTextFile(At("to/top"), "old");
    WriteTextFile(At("outside/precious"), "");
    CreateFolder(At("from/empty"));
    std::filesystem::create_directory_symlink(At("outside"), At("from/link"));

    EXPECT_TRUE(QFileUtils::CopyDir(At("from/"), At("to")));
    // "top" is overwritten, and nothing from behind the link is copied. Empty folders are left
    // out.
    EXPECT_THAT(FilesIn(At("to")), ElementsAre(Pair("a/b/deep", "deep"), Pair("top", "new")));
    EXPECT_FALSE(FolderExists(At("to/empty")));
    // The target resolves to a folder inside the source, where the copy would feed on itself.
    EXPECT_THROW(QFileUtils::CopyDir(At("from"), At("to/../from/a/new")), FileError);
    EXPECT_THAT([] { QFileUtils::CopyDir("x"s, "x"); }, ThrowsMessage<Error>("两个目录都是x"));

    EXPECT_TRUE(QFileUtils::FindFile(At("from"), "deep"));
    // The search looks into the subfolders, not at the files directly in the folder given.
    EXPECT_FALSE(QFileUtils::FindFile(At("from"), "top"));

    EXPECT_FALSE(QFileUtils::DeleteDir(At("from"), false));
    EXPECT_TRUE(QFileUtils::DeleteDir(At("from"), true));
    EXPECT_FALSE(FolderExists(At("from")));
    // Deleting the tree removes the link in it but not what the link points to.
    EXPECT_TRUE(FileExists(At("outside/precious")));
    EXPECT_THAT([] { QFileUtils::DeleteDir(" "s, true); }, ThrowsMessage<MissingArgument>("目录dir= 不存在"));
}

TEST_F(FileHelpers, EightDeletionsMayWait) {
    const LogCapture log;
    WriteTextFile(At("tree/a/b"), "");
    WriteTextFile(At("outside/precious"), "");
    WriteTextFile(At("ninth"), "");
    std::filesystem::create_directory_symlink(At("outside"), At("link"));
    ThreadManager& threads = ThreadManager::Instance();
    const auto isIdle = [&] { return threads.WorkerCount() == 0; };
    {
        // Holding the workers' lock keeps every deletion waiting. The empty name and the next
        // seven fill the eight places, so "ninth" is refused.
        const std::scoped_lock hold(ThreadFileIODelete::mLockObj);
        threads.DeleteFile("");
        for (const char* name : {"tree", "tree", "link/", "none", "none", "none", "none", "ninth"})
            threads.DeleteFile(At(name));
    }
    ASSERT_TRUE(Eventually(isIdle));
    // The refusal is logged at once, the empty name only when its worker gets the lock, hence this
    // order. Paths that are already gone log nothing.
    EXPECT_THAT(log.Errors(), ElementsAre("DeleteFile->ThreadNum Max", "ThreadFileIODelete->FileName Null"));
    EXPECT_THAT(FilesIn(At("")), ElementsAre(Pair("ninth", ""), Pair("outside/precious", "")));

    // With the places free again, the same file is accepted.
    threads.DeleteFile(At("ninth"));
    ASSERT_TRUE(Eventually(isIdle));
    EXPECT_FALSE(FileExists(At("ninth")));
}

}  // namespace
}  // namespace kage
