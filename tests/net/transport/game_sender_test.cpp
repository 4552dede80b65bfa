/*
 * Checks the exact bytes that GameSender puts on the wire and the custom messages that GameCommand
 * builds on top of it. Each test gets a fresh RecordingSender, installed so that the static
 * GameCommand calls reach it too. Whole messages are compared through TakeHex, custom ones in a
 * readable form through TakeCustoms. Both empty the record as they read it, so a message that one
 * check leaves behind turns up in the next.
 */
#include "base/date_time.h"
#include "base/hash.h"
#include "common/global_data.h"
#include "logged_test.h"
#include "net/transport/game_command.h"
#include "support/base/loopback.h"
#include "support/game/recording_sender.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SenderTest : public LoggedTest {
protected:
    // `hex` may hold "_" for the empty text and a quoted letter for the text of that letter.
    void ExpectSent(bool result, std::string_view hex) {
        std::string expanded;
        for (size_t at = 0; at < hex.size(); ++at) {
            if (hex[at] == '_') {
                expanded += "0100000000";
            } else if (hex[at] == '\'') {
                // The length counts the closing zero, so 'a becomes 02000000 61 00. The ++at steps
                // over the letter, which would otherwise be copied as a hex digit too.
                expanded += "02000000" + ToHex(AsBytes(hex.substr(++at, 1))) + "00";
            } else {
                expanded += hex[at];
            }
        }
        EXPECT_TRUE(result);
        // Exactly one message must have been sent since the last take. Going through Hex and back
        // drops the spaces and evens out the case of the digits.
        EXPECT_THAT(mSender->TakeHex(), ElementsAre(ToHex(Hex(expanded))));
    }

    Shared<RecordingSender> mSender = RecordingSender::Install();
    // Has to stay below mSender, since members are initialised in the order of their declaration.
    GameSender& sender = *mSender;
};

// Two hex digits per byte. The round brackets matter: braces would make a string of two
// characters.
const std::string kSixteenZeros(32, '0');

TEST_F(SenderTest, PlainMessages) {
    ExpectSent(sender.ClientReady(), "06");
    ExpectSent(sender.SendBeat(), "19");
    ExpectSent(sender.Speech(""), "0A 01000000 00");
    ExpectSent(sender.GetWorldInfo(2), "05 02000000");
    ExpectSent(sender.GetWorldInfo2(2, "i"), "05 02000000 02000000 69 00");
    ExpectSent(sender.ChooseRole("c"), "04 'c");
    EXPECT_EQ(GlobalData::RoleName, "c");
    ExpectSent(sender.ReviveRole("r"), "0D 'r");
    ExpectSent(sender.DeleteRole("d"), "03 'd");
    ExpectSent(sender.Select({5, 7}, 1), "09 05000000 07000000 01000000");
    ExpectSent(sender.ClientRetEncode(), "0C" + kSixteenZeros + "FFFFFFFF" + kSixteenZeros);
    ExpectSent(sender.CheckedRole(), "07 0100 04 68010000");
    // 0x103 is cut to its low byte, 03, and 0200 counts the two values after it. The last value is
    // the int 2, not a float, and goes out as 0.
    ExpectSent(sender.RequestMove(VarList::Of(0x103, 1.0f, 2), nullptr), "08 03 0200 0000803F 00000000");
    // The trailing true is left out and not counted, so the count is 1, for the 7 alone.
    ExpectSent(sender.CreateRole(VarList::Of(2, "n", 7, true)), "02 02000000 00 'n 0100 04 07000000");
    ExpectSent(sender.CreateTempRole(VarList::Of(2, "n"), 0x101), "02 02000000 01 'n 0000");
    VarList textlessIndex;
    // A null text in the place of the index reads as 0 and does not stop the message, unlike the
    // null text in RefusalsSendNothing.
    textlessIndex.AddString(std::nullopt);
    textlessIndex.AddString("n");
    ExpectSent(sender.CreateRole(textlessIndex), "02 00000000 00 'n 0000");
}

TEST_F(SenderTest, Logins) {
    const std::string name = GlobalData::DeviceModel();
    // The length is written as one hex byte and three zero bytes, which holds for names of up to
    // 254 bytes.
    const std::string model = fmt::format("{:02x}000000{}00", name.size() + 1, ToHex(AsBytes(name)));
    const std::string android = "08000000 416E64726F6964 00";
    const std::string reserved = "09000000 7265736572766564 00";
    // The password "p" appears in neither of the two Login messages, while LoginByShield and
    // LoginVerify do send theirs. Without the last two arguments the number is 1 and the text
    // after the account is empty.
    ExpectSent(sender.Login("a", "p", "d"), "01 00000000 'a _ _ 01000000 'd" + android + "_ _" + model);
    ExpectSent(sender.Login("a", "p", "d", 9, "s"), "01 00000000 'a 's _ 09000000 'd" + android + "_ _" + model);
    ExpectSent(sender.LoginByString("a", "s", "d"), "01 00000000 'a _ 's 02000000 00 'd");
    ExpectSent(sender.LoginFightServer("a", "t", "d", "r"),
               "01 00000000 'a" + reserved + "'t 01000000 'd _ 'r _" + model);
    ExpectSent(sender.LoginReconnect("a", "t", "d"), "01 00000000 'a" + reserved + "'t 01000000 'd _ _ _" + model);
    ExpectSent(sender.LoginByShield("a", "p", "s", "d"),
               "01 00030000" + kSixteenZeros + "'a 'p 's 04000000 00 'd _ _ _ _ 00000000");
    // "vw" travels as its two bare bytes, 76 77, with neither a length nor a closing zero.
    ExpectSent(sender.LoginVerify("a", "p", "vw", "d"), "01 00030000 7677 'a 'p _ 01000000 00 'd _ _ _ _ 00000000");
    // Here '0 is the text "0", so it expands to 02000000 30 00.
    ExpectSent(sender.LoginByQR("d"), "01 00000000 _ _ '0 07000000 00 'd _ _ _ _ 00000000");
}

TEST_F(SenderTest, CustomMessagesLeaveOutWhatCannotTravel) {
    ExpectSent(sender.Custom(200, {5, "ab"}), "07 0300 04 C8000000 04 05000000 08 03000000 616200");
    VarList list = VarList::Of(int64_t{-2}, true, 1.5, ObjID(5, 7));
    list.AddByte(1);
    list.AddUserData(Bytes{1});
    // The nested list is flattened into the message. Of all the values, only the int64, the
    // double, the object and the float travel, which with the id makes the count 5. The bools, the
    // uint32, the int16, the byte and the user data are dropped without a log line.
    ExpectSent(sender.Custom(1, {false, uint32_t{3}, Any::Of(list), int16_t{4}, 1.5f}),
               "07 0500 04 01000000 05 FEFFFFFFFFFFFFFF 07 000000000000F83F 0A 0500000007000000 06 0000C03F");
    EXPECT_THAT(mLog.Lines(LogLevel::Info), IsEmpty());
    // This overload drops the bool as well, but logs it. 301 is 0x12D, hence 2D010000.
    ExpectSent(sender.Custom(VarList::Of(301, true, 1.5f)), "07 0200 04 2D010000 06 0000C03F");
    EXPECT_TRUE(Logged("unkown data type"));

    const std::string longText(1500, 'x');
    EXPECT_TRUE(GameCommand::SendCustom(1, longText));
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("1 '" + longText + "'"));
}

TEST_F(SenderTest, RefusalsSendNothing) {
    VarList textless = VarList::Of(1, "name");
    textless.AddString(std::nullopt);
    const auto result = MakeShared<VarList>();

    // The order within each line matters: the call has to run before Logged looks, and Logged then
    // clears the log, so no line can pass on the message of an earlier one.
    EXPECT_TRUE(!sender.ChooseRole(std::nullopt) && Logged("Role Name Is Empty!"));
    EXPECT_TRUE(!sender.DeleteRole("") && Logged("DeleteRole  role name is empty!"));
    EXPECT_TRUE(!sender.CreateRole(VarList::Of(1, 2)) && Logged("arguments error"));
    EXPECT_TRUE(!sender.Custom(textless) && Logged("add para error"));
    EXPECT_TRUE(!sender.Custom(1, {Any::Of(textless)}) && Logged("Exception:"));
    // The chain goes on only while each call returns false, so all five are tried when the test
    // passes.
    EXPECT_FALSE(sender.CreateRole(textless) || sender.Custom(1, {2, nullptr}) || sender.LoginByQR("") ||
                 sender.LoginVerify("a", "p", std::nullopt, "d") || sender.RequestMove({}, result));
    // The refused RequestMove still put its answer into the list it was given.
    EXPECT_EQ(result->GetType(0), VarType::Bool);
    EXPECT_THAT(mSender->TakeHex(), IsEmpty());

    mSender->accepts = false;
    EXPECT_FALSE(sender.CheckedRole() || sender.DeleteRole("d"));
}

TEST_F(SenderTest, TracesCarryTheClockAndAWrappingSerial) {
    WallClock::SetZone("UTC");
    // 62,135,596,800,000 ms after the year 1 began, which is 0x3883122CD800.
    WallClock::Set(DateTime::UnixEpoch());
    // The clock goes out as 0x022CD800, which equals the low 28 bits of 0x3883122CD800, low byte
    // first.
    ExpectSent(sender.SendTracert(3), "1A 00D82C02 03 01000000 0000");
    // The first trace had serial 1, so this loop uses up 2 to 999 and the next trace starts again
    // at 0.
    for (int serial = 2; serial < 1000; ++serial) sender.SendTracert(0);
    // Empties the record, as ExpectSent accepts one message only.
    mSender->TakeHex();
    ExpectSent(sender.SendTracert(0), "1A 00D82C02 00 00000000 0000");
}

TEST_F(SenderTest, FixedRequests) {
    const Vector3 from(1, 2, 3);
    const Vector3 to(4, 5, 6);
    GameCommand::RequstRoleCustomStop(from, 0.5f, 4);
    ExpectSent(true, "07 0700 04 2D010000 04 00000000 06 0000803F 06 00000040 06 00004040 06 0000003F 04 04000000");

    // Start (1, 5, 2) and target (1, 9, 2) differ only in the middle coordinate, which is not
    // enough to send a move. The jumps below go from a point to itself and are dropped too.
    GameCommand::RequestRoleCustomMove(1, 1, 5, 2, 1, 9, 2, 7, 8);
    GameCommand::SendJumpToServer(2, from, from, 7, 8);
    GameCommand::SendJumpToServer(2, from, from, 7, 8, 9, 1);
    EXPECT_THAT(mSender->TakeHex(), IsEmpty());

    // The same move with the first coordinate going from 1 to 1.5 is sent.
    GameCommand::RequestRoleCustomMove(1, 1, 5, 2, 1.5f, 5, 2, 7, 8);
    GameCommand::RequstRoleROTATION_IMA(from, 9);
    GameCommand::RequstRoleRunAtkStop(from, 9);
    GameCommand::RequstRoleCarryStop(from, 9);
    GameCommand::SendJumpToServer(2, from, to, 7, 8, 9, 1);
    GameCommand::SendFlyToServer(4, 65535, to);
    GameCommand::SendClimbToServer(1, to);
    GameCommand::SendClimbOffToServer(1, to);
    GameCommand::SendHandStandToServer(from, to, 7);
    GameCommand::SendHandStandStopToServer(from);
    GameCommand::RequestNpcCustomMove({5, 7}, 1, 2, 3);
    GameCommand::SendFastRun();
    GameCommand::SendActionName("bow", 1);
    GameCommand::SendOnlineResloadState(2);
    GameCommand::SendGuideBeginAI();
    GameCommand::SendTimeScaleResume(8);
    GameCommand::RequestStopChuangong();
    // One string for each of the seventeen calls above, in their order. The suffix f marks a float
    // and L an int64, quotes mark a text, and 5-7 is the object {5, 7}.
    EXPECT_THAT(
        mSender->TakeCustoms(),
        ElementsAre("301 1 1f 5f 2f 1.5f 5f 2f 7f 8f", "301 12800 1f 2f 3f 9f 1", "301 11008 1f 2f 3f 9f",
                    "301 11520 1f 2f 3f 9f", "301 2 1f 2f 3f 4f 5f 6f 7f 8f 9f 1", "301 4 65535 4f 5f 6f",
                    "301 13568 1 4f 5f 6f", "301 13824 1 4f 5f 6f", "301 15104 1f 2f 3f 4f 5f 6f 7f",
                    "301 15360 1f 2f 3f", "302 5-7 1 2f 3f", "303", "11 'bow' 1", "12 2", "9 3", "206 8L", "892 11"));
}

TEST_F(SenderTest, SelectRemembersOnlyWhatTheServerWasTold) {
    const ObjID target(5, 7);
    // Nothing is selected yet, so clearing the selection has nothing to tell the server.
    EXPECT_FALSE(GameCommand::Select(ObjID::zero, 0));
    mSender->accepts = false;
    // A send that fails must leave the target unremembered, or the next Select of it would be
    // taken for a repeat.
    EXPECT_FALSE(GameCommand::Select(target, 1));
    mSender->accepts = true;
    ExpectSent(GameCommand::Select(target, 1), "09 05000000 07000000 01000000");
    EXPECT_FALSE(GameCommand::Select(target, 1));
    // Forgets the target, so the same one can be sent again at once.
    GameCommand::Clear();
    ExpectSent(GameCommand::Select(target, 2), "09 05000000 07000000 02000000");
    // Dropping a selection goes out as custom message 204 with a zero object, not as message 09.
    ExpectSent(GameCommand::Select(ObjID::zero, 0), "07 0200 04 CC000000 0A 0000000000000000");

    GameCommand::SetSender(nullptr);
    // Without a sender the commands fail quietly. The fixture's own mSender keeps the recorder
    // alive meanwhile.
    EXPECT_FALSE(GameCommand::Select(target, 1) || GameCommand::SendCustom(1, 2) || GameCommand::SendGM("x"));
}

TEST_F(SenderTest, DeveloperCommandLines) {
    // In the lines for SendGM, the unreadable int64 x becomes 0 and a last type without a value is
    // left out, whereas an unknown type such as bool stops a "custom" line. Any line that is not a
    // custom command goes out whole as message 100. For SendCustomGM the word after STRING is
    // taken as text even when it is a type name, as in STRING INT.
    const struct {
        bool (*send)(std::string_view);
        const char* line;
        // Not a sign that something was sent: SendGM returns false for "custom 500" although the
        // message goes out.
        bool result;
        // An empty list means no message, while {""} is one message that is recorded as an empty
        // text.
        std::vector<std::string> sent;
    } cases[] = {
        {GameCommand::SendGM, "custom 500 int 3 string abc int64 x float", false, {"500 3 'abc' 0L"}},
        {GameCommand::SendGM, "custom 500", false, {"500"}},
        {GameCommand::SendGM, "custom 500 bool 1", false, {}},
        {GameCommand::SendGM, "custom", false, {}},
        {GameCommand::SendGM, "custom2 500 int#3#what#1 double#2.5", false, {"500 3 2.5d"}},
        {GameCommand::SendGM, "custom2 500 int#3#string", false, {}},
        {GameCommand::SendGM, "level 9", true, {"100 'level 9'"}},
        {GameCommand::SendCustomGM, "INT 500 BOOL true x FLOAT 1.5 y STRING INT", true, {"500 1.5f 'INT'"}},
        {GameCommand::SendCustomGM, "INT 500 STRING", true, {""}},
        {GameCommand::SendCustomGM, "INT x", false, {}},
        {GameCommand::SendCustomGM, "INT 500 x STRING", false, {}},
    };
    for (const auto& [send, line, result, sent] : cases) {
        EXPECT_EQ(send(line), result) << line;
        EXPECT_EQ(mSender->TakeCustoms(), sent) << line;
    }
}

}  // namespace
}  // namespace kage
