/*
 * Pins down the exact results of the game tools' text, number, time, file and container helpers,
 * mostly as pairs of input and expected output. The value tests run on an AppTest fixture because
 * they touch state shared by the process, such as the clock, the device facts and the data folder;
 * the container tests run bare. A test that flips sbNeedK or the file size limit puts it back
 * itself before it ends, while the fixture resets the clock after each test.
 */
#include <csignal>
#include <cstdint>
#include <filesystem>

#include <sys/resource.h>

#include "base/date_time.h"
#include "base/numbers.h"
#include "config/core/def_value_dic.h"
#include "engine/core/device.h"
#include "engine/core/folders.h"
#include "game_tools/allocator.h"
#include "game_tools/dist_sort.h"
#include "game_tools/enum_utils.h"
#include "game_tools/formula.h"
#include "game_tools/game_tools.h"
#include "game_tools/string_parse_until.h"
#include "net/session/time_sync_manager.h"
#include "patch/com_tool.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

// No texts are loaded, so each shows as its id.
class ToolValuesTest : public AppTest {
    // Runs after a failed test too, so a zone or time set in one test does not reach the next.
    void TearDown() override { WallClock::Reset(); }

    LogCapture mLog;
};

TEST_F(ToolValuesTest, FormatsMoney) {
    EXPECT_EQ(GameTools::FormatMoney(9999, true, -1), "9999");
    EXPECT_EQ(GameTools::FormatMoney(10000, true, -1), "1UI_Money_023");
    // 123456 is cut to 12 whole ten-thousands before the two decimals are written, hence 12.00 and
    // not 12.35. SmartFormatNum below keeps the fraction, 125000 / 10000 = 12.5.
    EXPECT_EQ(GameTools::FormatMoney("123456", true, 2), "12.00UI_Money_023");
    // With no decimals the fraction is cut, 123456789.7 to 123456789; with one it is rounded,
    // 12.75 to 12.8.
    EXPECT_EQ(GameTools::FormatMoney(123456789.7, false, 0), "123456789");
    EXPECT_EQ(GameTools::FormatMoney(12.75, false, 1), "12.8");
    EXPECT_EQ(GameTools::SmartFormatNum(120000, true, 1), "12UI_Money_023");
    EXPECT_EQ(GameTools::SmartFormatNum(125000, true, 1), "12.5UI_Money_023");
    EXPECT_EQ(GameTools::SmartFormatNum(12.5f, true, 1), "13");
    EXPECT_EQ(GameTools::FormatFractBit(0, "c"), "{0:0.}c");

    // With the switch on, shortening starts below ten thousand, 1500 / 1000 = 1, and full amounts
    // are grouped by three digits.
    GameTools::sbNeedK = true;
    EXPECT_EQ(GameTools::FormatMoney(1500, true, -1), "1UI_Money_023");
    EXPECT_EQ(GameTools::FormatMoney(1234567, false, 2), "1,234,567.00");
    EXPECT_EQ(GameTools::IntMoney2String(1000), "1,000");
    // The switch is static and would change the amounts in later tests.
    GameTools::sbNeedK = false;
}

// A whole number's digits, written without the general formatter, read as the money format writes them.
TEST_F(ToolValuesTest, AWholeAmountReadsAsTheMoneyFormatWritesIt) {
    for (const bool grouping : {false, true}) {
        GameTools::sbNeedK = grouping;
        // The amounts sit on both sides of where a separator appears, 999 and 1000, with either
        // sign. INT32_MIN is there because its positive counterpart does not fit an int.
        for (const int amount :
             {0, 7, -7, 99, 100, -100, 999, 1000, -1000, 12345, 123456, -123456, 1234567, INT32_MAX, INT32_MIN}) {
            EXPECT_EQ(GameTools::IntMoney2String(amount), GameTools::FormatMoney(amount, false, -1))
                << amount << (grouping ? " grouped" : "");
        }
    }
    GameTools::sbNeedK = false;
}

TEST_F(ToolValuesTest, ParsesWithoutFailing) {
    // 40000 is above the 16-bit maximum of 32767 and gives 0 instead of wrapping.
    EXPECT_EQ(GameTools::ShortParse("40000"), 0);
    // Only the last seven digits count: 1234560000042 ends in 0000042, which is 42.
    EXPECT_EQ(GameTools::Long2Float(1234560000042, 7), 42);
    EXPECT_EQ(GameTools::Long2Float(42, 7), 42);
    EXPECT_EQ(GameTools::GetDecimal(1.25f, 1), 1.2f);

    // An entry that is no whole number, even the empty one after the last comma, becomes 0 and
    // keeps its place, so later entries do not shift.
    EXPECT_EQ(StringParseUntil::ParseStr2IntList("1,1.5,", ','), (List{1, 0, 0}));
    EXPECT_EQ(StringParseUntil::ParseStr2ushortList("70000;-1;65535", ';'), (List<uint16_t>{0, 0, 65535}));
    EXPECT_TRUE(StringParseUntil::ParseStr2List("", ',').IsEmpty());
    EXPECT_FALSE(StringParseUntil::ParseStr2Dic(""));
    // The empty piece and the c without a value are dropped. " a" keeps its blank and is a key of
    // its own with 5, while the second a overwrites 1 with 2 in its old place and its extra 9 is
    // ignored.
    EXPECT_EQ(StringParseUntil::ParseStr2Dic("a:1;;c; a:5;a:2:9")->Values(), (List{2, 5}));
    // Too few components give the whole fallback, not a half-filled vector; a surplus one, as in
    // the next case, is ignored.
    EXPECT_EQ(StringParseUntil::ParseStr2Vec3("1,2"), Vector3::Zero());
    Vector3 position;
    StringParseUntil::ParseStr2Vec3(position, "1;2;3;4");
    EXPECT_EQ(position, (Vector3{1, 2, 3}));
    EXPECT_EQ(StringParseUntil::ParseStr2Color32("255,128"), Color::Black());
    EXPECT_EQ(StringParseUntil::ParseStr2Color("255,128", ','), Color::Clear());
    EXPECT_EQ(StringParseUntil::ParseStr2Color("255;0;0", ';'), Color::Red());
}

TEST_F(ToolValuesTest, TimestampsUseTheOffsetOfTheirOwnDay) {
    WallClock::SetZone("America/New_York");
    // New York is four hours behind UTC in July and five in January, so a single fixed offset
    // would fail one of these two lines.
    EXPECT_EQ(GameTools::GetDate(1720000000000), "2024/07/03 05:46:40");
    EXPECT_EQ(GameTools::GetTime(1704067200000), "19:00:00");

    // 05:10:01 UTC is 00:10:01 in New York, still on the second of January.
    WallClock::Set(DateTime(1970, 1, 2, 5, 10, 1));
    EXPECT_EQ(GameTools::GetCurrentTime(), "00:10");
    Device::EditFacts().shortTimePattern = "h:mm";
    EXPECT_EQ(GameTools::GetCurrentTime(), "12:10");
    // Counts local time since 1970: one day plus ten minutes and one second is 87001. The t=290
    // below agrees with it, 87001 / 300 = 290.
    EXPECT_EQ(GameTools::GetTotalSeconds(), 86400 + 601);
    EXPECT_EQ(ComTool::FormatTickUrl("u?a"), "u?a?t=290");
    EXPECT_EQ(GameTools::GetTimestamp(0), 0);
}

TEST_F(ToolValuesTest, FormatsDurations) {
    // 86461 seconds are 1 day, 0 hours, 1 minute and 1 second; the part that is zero is left out.
    EXPECT_EQ(GameTools::GetTimeFormatHMS(86400 + 61), "1Time_Day1Time_Minute1Time_Second");
    EXPECT_EQ(GameTools::GetTimeFormatHM(3659), "1Time_Hour");
    EXPECT_EQ(GameTools::GetTimeFormatHMS(-90000), "");
    // Minutes are not carried into hours: 7503 = 125 * 60 + 3.
    EXPECT_EQ(GameTools::GetTimeFormalFull(7503), "125:03");
    EXPECT_EQ(GameTools::GetTimeFormal(65), "05");
}

TEST_F(ToolValuesTest, ChecksTypedText) {
    // The account bounds are not in bytes: six 忍 take 18 bytes and pass, yet 13 digits fail. The
    // phone number with a newline behind it checks that the match covers the whole text.
    const struct {
        bool (*check)(std::string_view);
        List<std::string> good, bad;
    } cases[] = {
        {GameTools::PhoneNumIsMatch, {"13012345678"}, {"16012345678", "1301234567", "13012345678\n"}},
        {GameTools::CheckMailValidly, {"a.b-c@d.e-f.info", "a@[10.0.0.1]"}, {"", "a@b", "a@b.c", "a@b.local"}},
        {GameTools::CheckChinaName, {"忍者"}, {"忍", "忍·者", "忍a"}},
        {GameTools::CheckAccountLength, {"忍忍忍忍忍忍", "😀😀😀"}, {"12345", "1234567890123"}},
    };
    for (const auto& [check, good, bad] : cases) {
        for (const std::string& text : good) EXPECT_TRUE(check(text)) << text;
        for (const std::string& text : bad) EXPECT_FALSE(check(text)) << text;
    }

    // True means the typed character does not fit. With 忍 as 2 and a as 1 the sum is 3, within the
    // limit; with 者 it is 4.
    EXPECT_FALSE(GameTools::CheckInputCharCount("忍", 'a', 3));
    EXPECT_TRUE(GameTools::CheckInputCharCount("忍", u'者', 3));
    // Emoji are turned down even with room left, whether given as a basic character, half a
    // surrogate pair or a full code point.
    for (const int emoji : {0x2705, 0xD83D, 0x1F600}) EXPECT_TRUE(GameTools::CheckInputCharCount("", emoji, 9));
    // The vowel sign U+0E34 sits on the letter before it and is not counted, nor are the Latin
    // letters.
    EXPECT_EQ(GameTools::GetTaiyuCharNum("\u0E01\u0E34\u0E02ab"), 2);
}

TEST_F(ToolValuesTest, AdulthoodBeginsOnTheBirthday) {
    WallClock::SetZone("UTC");
    WallClock::Set(DateTime(2024, 6, 15, 12));
    mLaunch->AddComponent<TimeSyncManager>();
    // 1 is a malformed number, such as month 13 or a small x; 2 a date that cannot be, such as day
    // 00 or one after today. Born on 15 June 2006 is 18 on the set day and gives 3, one day later
    // gives 4.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"11010120061315001X", 1},
        {"11010120060615001x", 1},
        {"11010120060600001X", 2},
        {"11010120250101001X", 2},
        {"110101060615001", 3},
        {"11010120060615001X", 3},
        {"11010120060616001X", 4},
    };
    for (const auto& [id, verdict] : cases) EXPECT_EQ(GameTools::CheckIdCardNo(id), verdict) << id;
}

TEST_F(ToolValuesTest, RewritesChatAndMailText) {
    // 38 is still an emoji and 39 is not, so #39 stays as typed.
    EXPECT_EQ(GameTools::EmojiFormat("忍#5#39#38"), "忍[#emoji_05_01]#39[#emoji_38_01]");
    EXPECT_EQ(GameTools::EmojiFormat("x<a attr='clj'>[-1#12] #1"), "x<a attr='clj'>[-1#12] [#emoji_01_01]");
    EXPECT_EQ(GameTools::FormatToEmoji("[#emoji_05_01][-1#emoji_06_01][#x]"), "#5[-1#emoji_06_01][#x]");
    EXPECT_EQ(GameTools::GameHelpFormat("【b】\\n"), "<b>\n");
    EXPECT_EQ(GameTools::FormatLua("{1}{0}", "a,b"), "ba");
    EXPECT_EQ(GameTools::MailJson(R"({"content": "hello"})"), "hello");
    for (const char* plain : {"not json", "100"}) EXPECT_EQ(GameTools::MailJson(plain), plain);
    // Positions count characters from 1, not bytes: 2 to 4 are the three digits.
    EXPECT_EQ(GameTools::GetNewString("忍123者", "", "**", 2, 4), "忍**者");
}

TEST_F(ToolValuesTest, FormulasReplaceWholeOperands) {
    const Map<std::string, std::string> player = {{"Level", "30"}, {"LevelMax", "99"}};
    const auto valueOf = [&](std::string_view name) { return player.Get(name, "0"); };
    // A name is read to its end, or @LevelMax would turn into 30Max.
    EXPECT_EQ(FillFormula("@Level+(@LevelMax-@Other)*n", {{"n", "2"}}, valueOf), "30+(99-0)*2");
    // A given parameter wins over the lookup, which would say 30.
    EXPECT_EQ(FillFormula("@Level", {{"@Level", "7"}}, valueOf), "7");
    EXPECT_EQ(GameTools::FormatFormula("@Level"), "");
}

TEST_F(ToolValuesTest, KeepsTheLastTenPings) {
    EXPECT_EQ(GameTools::GetMeanValuePingTimeMS(), 0);
    for (const auto& [ping, grade] : {std::pair{199, 3}, {200, 2}, {499, 2}, {500, 1}, {5000, 1}}) {
        GameTools::SetPing(ping);
        // Grades the latest ping, not the mean: at 500 the mean is still 349, which would be grade
        // 2.
        EXPECT_EQ(GameTools::GetPing(), grade);
    }
    // Nine more leave just the 5000 from before. It does not count in full, as 5009 / 10 is 500;
    // held to 2000 it gives 2009 / 10 = 200.
    for (int i = 0; i < 9; ++i) GameTools::SetPing(1);
    EXPECT_EQ(GameTools::GetMeanValuePingTimeMS(), 200);
}

TEST_F(ToolValuesTest, AFailedWriteIsReported) {
    const std::string path = Folders::Data() + "/new/file";
    ComTool::WriteFile(path, {});
    EXPECT_FALSE(ComTool::ReadFile(path));
    ComTool::WriteFile(path, Bytes{1});
    EXPECT_THROW(ComTool::WriteFile(path + "/below", Bytes{2}), Error);
    EXPECT_EQ(ComTool::ReadFile(path), Bytes{1});
}

// The limit on file sizes makes the write fail after its draft is open, even for root.
TEST_F(ToolValuesTest, AWriteThatFailsKeepsTheOldFileAndLeavesNoDraft) {
    const std::filesystem::path folder = Folders::Data() + "/kept";
    const std::string path = (folder / "file").string();
    ComTool::WriteFile(path, AsBytes("old"));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit, since a process without privileges could not raise the hard one
    // again.
    const rlimit small{.rlim_cur = 16, .rlim_max = limit.rlim_max};
    // Crossing the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write return an error.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(ComTool::WriteFile(path, Bytes(4096, 'n')), Error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);

    EXPECT_EQ(ComTool::ReadFile(path), (Bytes{'o', 'l', 'd'}));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("file"));
}

TEST_F(ToolValuesTest, NamesEnumerations) {
    using Move = GameDefine::MoveType;
    EXPECT_EQ(EnumUtils::GetString(Move::HandStand), "HandStand");
    EXPECT_EQ(EnumUtils::Length<Move>(), 6);
    EXPECT_THROW(EnumUtils::GetEnum<Move>("fly"), FormatError);
    EXPECT_EQ(EnumUtils::GetEnum<Move>("fly", NameComparison::IgnoreCase), Move::FLY);
    // Succeeds only after the call that ignores case has found fly, so the order of these three
    // lines matters.
    EXPECT_EQ(EnumUtils::GetEnum<Move>("fly"), Move::FLY);
    EXPECT_EQ(EnumUtils::SafeParse<Move>("fly"), Move::NONE);
    EXPECT_EQ(EnumUtils::Parse<Move>("2"), Move::JUMP);
}

TEST(ToolContainersTest, StoresOnlyWhatDiffersFromTheDefault) {
    DefValueDic<int64_t, int> column(0);
    // The 0 equals the default and is not stored, 3 is, and 7 comes too late for a key already
    // held.
    for (const int value : {0, 3, 7}) column.Add(5, value);
    column.Add(6, 0);
    EXPECT_EQ(column.GetValue(5), 3);
    EXPECT_FALSE(column.Has(6));
}

TEST(ToolContainersTest, TheAllocatorMakesEveryKindOfContainer) {
    EXPECT_TRUE(Allocator::CreateList<int>(-5).IsEmpty());
    EXPECT_EQ(Allocator::CreateList(std::deque{3, 1}), (List<int>{3, 1}));
    EXPECT_THROW(Allocator::CreateArray<int>(int64_t{1} << 32), Error);
    EXPECT_EQ(Allocator::CreateArray3D<int>(1, 2, 3)[0], (List<List<int>>{{0, 0, 0}, {0, 0, 0}}));

    // Serves as hash and as equality; both look at the last digit, so equal keys hash alike and 42
    // finds 12.
    struct ByLastDigit {
        size_t operator()(int key) const { return key % 10; }
        bool operator()(int a, int b) const { return a % 10 == b % 10; }
    };
    auto digits = Allocator::CreateDictionary<int, int>(ByLastDigit());
    digits[12] = 1;
    EXPECT_TRUE(digits.contains(42));
}

TEST(ToolContainersTest, InsertionSortSurvivesAContradiction) {
    List numbers = {3, 1, 2};
    InsertionSort(numbers, [](int a, int b) { return a - b; });
    EXPECT_EQ(numbers, (List{1, 2, 3}));
    // Each element seems smaller than all before it and moves to the front, which reverses the
    // list and still ends.
    InsertionSort(numbers, [](int, int) { return 1; });
    EXPECT_EQ(numbers, (List{3, 2, 1}));
}

}  // namespace
}  // namespace kage
