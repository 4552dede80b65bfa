/*
 * Feeds raw messages to SocketRevMsgHandle and looks at what reaches the decoders. The fixture
 * registers one recording decoder for the ids 101 to 147, and Decoded returns what it saw of a
 * single message, so an empty result means that it was not reached. A compressed message is
 * unpacked and given its plain id, then a compact form is widened, and only then is the decoder
 * called.
 */
#include "base/hash.h"
#include "logged_test.h"
#include "net/transport/socket_rev_msg_handle.h"
#include "support/base/loopback.h"

namespace kage {
namespace {

using enum GlobalServerMsg;

const std::string kObject = " 05000000 07000000 ";

class IntakeTest : public LoggedTest {
protected:
    IntakeTest() {
        for (int id = 101; id < 148; ++id) {
            mIntake.AddEvent(static_cast<GlobalServerMsg>(id), [this](GlobalServerMsg as, ByteView message, int) {
                EXPECT_EQ(static_cast<int>(as), message.front());
                mDecoded.assign(message.begin(), message.end());
            });
        }
    }

    // What reaches a decoder.
    Bytes Decoded(const Bytes& message) {
        mDecoded.clear();
        mIntake.HandleMessage(message);
        return mDecoded;
    }

    SocketRevMsgHandle mIntake;
    Bytes mDecoded;
};

TEST_F(IntakeTest, DropsWhatHasNoDecoder) {
    // 8A is 138, an id within the registered range, yet it must reach no decoder and leave no log
    // line.
    EXPECT_TRUE(Decoded(Hex("8A")).empty() && mLog.Lines(LogLevel::Info).empty());
    EXPECT_TRUE(Decoded({}).empty() && Logged("Error, HandleMessage data is 0 "));
    EXPECT_TRUE(Decoded(Hex("FA")).empty() && Logged("DispatchNow: has not id matched for:250"));

    // The size given limits the message to its first two bytes.
    mIntake.HandleMessage(Hex("7C 01 02 03"), 2);
    EXPECT_EQ(mDecoded, Hex("7C 01"));
}

TEST_F(IntakeTest, CompressedFormsReachThePlainDecoder) {
    for (const auto& [compressed, plain] : {std::pair<uint8_t, uint8_t>{201, 106},
                                            {202, 116},
                                            {203, 113},
                                            {204, 124},
                                            {205, 127},
                                            {206, 130},
                                            {207, 131}}) {
        // After the id come the flags, the packed size 5 (three header bytes and two of data) and
        // the plain size 2.
        EXPECT_EQ(Decoded({compressed, 0x44, 5, 2, 0xAA, 0xBB}), (Bytes{plain, 0xAA, 0xBB}));
    }
    EXPECT_TRUE(Decoded(Hex("CC 48 05 02 AABB")).empty() && Logged("neither 1 nor 3"));
    EXPECT_TRUE(Decoded(Hex("CC")).empty() && Logged("ends early"));

    // Here the sizes take four bytes each: 0x20009 is the nine header bytes plus 0x20000 of data,
    // the largest plain size accepted.
    Bytes largest = Hex("CC 46 09000200 00000200");
    largest.resize(largest.size() + 0x20000);
    EXPECT_EQ(Decoded(largest).size(), 0x20001u);
    largest.push_back(0);
    // Both sizes grow along with the data, so the message still agrees with itself and only the
    // limit is broken.
    ++largest[2];
    ++largest[6];
    EXPECT_TRUE(Decoded(largest).empty() && Logged("(GameReceiver::ProcessMessage)decompress size error"));
}

TEST_F(IntakeTest, ExpandsTheCompactForms) {
    const std::string compactTarget = kObject + "0100 0200 0300 9600 0400 0500 0600 0700 09000000";
    const std::string fullTarget = kObject + "0100 0200 0300 0000C03F 0400 0500 0600 09000000";
    // The last two bytes of the first four forms pack several numbers, low byte first. 23C1 is
    // 0xC123: the top two bits give 3, the rest 0x0123. 23A1 gives its top four bits, 0A. 2341
    // splits into 1, 4 and 0x23, of two, eight and six bits. In the others, hundredths become a
    // float: 6AFF is -150, so -1.5.
    const std::pair<std::string, std::string> forms[] = {
        {"6D" + kObject + "23C1", "6D 03" + kObject + "2301"},
        {"74" + kObject + "23A1", "74 0A" + kObject + "2301"},
        {"75" + kObject + "23A1", "75 0A" + kObject + "2301"},
        {"76" + kObject + "2341", "76 01" + kObject + "0400 2300"},
        {"7D" + kObject + "0100 0200 0300 6AFF", "7D" + kObject + "0100 0200 0300 0000C0BF"},
        {"7E" + compactTarget, "7E" + fullTarget},
        {"7F 0200" + compactTarget + compactTarget, "7F 0200" + fullTarget + fullTarget},
    };
    for (const auto& [compact, full] : forms) {
        Bytes message = Hex(compact);
        mIntake.m_bSimpleProtocal = false;
        // With the flag off, the same bytes pass through untouched.
        EXPECT_EQ(Decoded(message), message);
        mIntake.m_bSimpleProtocal = true;
        EXPECT_EQ(Decoded(message), Hex(full)) << compact;
        message.pop_back();
        EXPECT_TRUE(Decoded(message).empty() && Logged("cut short")) << compact;
    }

    // Unpacked first, then widened: 0110 is 0x1001, which gives 01 and 0001. The bytes after the
    // known fields are carried along.
    EXPECT_EQ(Decoded(Hex("CA 44 0F 0C" + kObject + "0110 AABB")), Hex("74 01" + kObject + "0100 AABB"));
    // A count of 0x33, or 51 targets, is logged and passed on as it came, not refused as cut
    // short.
    EXPECT_EQ(Decoded(Hex("7F 3300 AA")), Hex("7F 3300 AA"));
    EXPECT_TRUE(Logged("proc_server_all_dest"));
}

TEST_F(IntakeTest, ADecoderMayThrowRemoveItselfAndFeedTheIntake) {
    mIntake.AddEvent(SERVER_CUSTOM, [this](GlobalServerMsg, ByteView message, int) {
        mIntake.RemoveEvent(SERVER_CUSTOM);
        mIntake.HandleMessage(Hex("C9 44 04 01 BB"));
        // Thrown after the inner message has been handled, so the 7caa in the log shows that the
        // outer message outlived the inner unpacking.
        throw Error(ToHex(message));
    });
    Decoded(Hex("C9 44 04 01 00"));
    EXPECT_EQ(Decoded(Hex("CC 44 04 01 AA")), Hex("6A BB"));
    EXPECT_THAT(mLog.Errors(),
                testing::ElementsAre(testing::HasSubstr("ExcuteEvent: handler exception:SERVER_CUSTOM 7caa")));
}

}  // namespace
}  // namespace kage
