/*
 * Checks the file, path, digest and text-coding helpers against real files in temporary folders
 * and fixed expected values. Failures are mostly told by an empty result, which the tests keep
 * apart from valid but empty data.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include "base/hash.h"
#include "support/base/folders.h"
#include "support/base/log_capture.h"

namespace kage {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

TEST(Files, ReplacesWholeAndLeavesNoDraft) {
    const TemporaryFolder folder;
    const fs::path path = folder / "a/b/file";
    EXPECT_FALSE(ReadFile(path));
    ASSERT_TRUE(WriteTextFile(path, "a longer first text"));
    ASSERT_TRUE(WriteTextFile(path, "\xEF\xBB\xBFtwo", FileAccess::OwnerOnly));
    ASSERT_TRUE(AppendToFile(path, AsBytes("!")));
    EXPECT_EQ(ReadTextFile(path), "two!");
    // Three bytes of byte order mark, "two" and "!" make 7; reading as text drops the mark, but
    // the file keeps it.
    EXPECT_EQ(FileSize(path), 7);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const LogCapture log;
    EXPECT_FALSE(WriteTextFile(folder / "a/b", "over a folder"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(ReadFile(folder / "a"));
    // One file in the whole tree shows that neither the replacements nor the failed write left a
    // draft behind.
    EXPECT_EQ(ListFiles(folder.Path(), FolderDepth::All), std::vector{path});
    EXPECT_TRUE(ListFiles(folder.Path()).empty());
}

TEST(Files, JoinNeverLeavesItsRoot) {
    // The backslash counts as a separator and ".." takes away b, but "..c" is an ordinary name.
    EXPECT_EQ(JoinInside("/data", "a\\b/../..c"), "/data/a/..c");
    // Names that resolve to the root itself are refused along with those that climb out. The sv
    // suffix keeps the text after the embedded NUL, which a plain literal would lose.
    for (const auto name : {""sv, "."sv, "./"sv, ".."sv, "a/.."sv, "a/../../b"sv, "..\\b"sv, "/etc"sv, "..\0/b"sv}) {
        EXPECT_FALSE(JoinInside("/data", name)) << name;
    }
}

TEST(Hash, MatchesThePublishedVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Hmac(HashKind::Sha1, AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(Hmac(HashKind::Md5, {}, {})), "74e6f7298a9c2d168935f58c001bad88");

    const TemporaryFolder folder;
    WriteTextFile(folder / "million", std::string(1000000, 'a'));
    EXPECT_EQ(Md5HexOfFile(folder / "million"), "7707d6ae4e027c70eea2a935c2296f21");
    // A missing file or a folder must not yield the digest of zero bytes, which is a valid answer
    // for an empty file.
    EXPECT_FALSE(Md5HexOfFile(folder / "missing"));
    EXPECT_FALSE(Md5HexOfFile(folder.Path()));
}

TEST(Hash, TextFormsOfBytes) {
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(FromBase64(std::string(coded) + "\r\n"), ToBytes(plain));
    }
    // In turn: padding cut short, six bits where a byte needs eight, a letter after the padding, a
    // second text after a finished one, and a character outside the alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z*=="}) EXPECT_FALSE(FromBase64(bad)) << bad;
    EXPECT_EQ(FromHex("0a Ff00"), (Bytes{0x0A, 0xFF, 0}));
    for (const char* bad : {"a", "0g", "-1"}) EXPECT_FALSE(FromHex(bad)) << bad;
}

}  // namespace
}  // namespace kage
