// The development server's codec against bytes worked out by hand from the wire's description.
#include "devserver/wire.h"

#include <gmock/gmock.h>

#include "devserver/messages.h"

namespace devserver {
namespace {

using testing::ElementsAre;

TEST(DevserverWire, FramesEscapeAndSplitAcrossReads) {
    EXPECT_EQ(ToHex(Frame({0x07, 0xEE, 0x01})), "07 EE 00 01 EE EE");

    const Bytes stream = FromHex("07 EE 00 01 EE EE 06 EE EE");
    Unframer unframer;
    std::vector<Bytes> messages;
    for (const uint8_t byte : stream) {
        for (Bytes& message : unframer.Feed(&byte, 1)) messages.push_back(std::move(message));
    }
    EXPECT_THAT(messages, ElementsAre(Bytes{0x07, 0xEE, 0x01}, Bytes{0x06}));

    // A checked frame's first four bytes are not escaped, even when they hold EE EE.
    Unframer checked(true);
    const Bytes checkedStream = FromHex("EE EE 01 02 06 EE EE");
    EXPECT_THAT(checked.Feed(checkedStream.data(), checkedStream.size()), ElementsAre(Bytes{0x06}));
}

TEST(DevserverWire, WritesTheServerMessagesFieldByField) {
    struct Case {
        Bytes message;
        std::string hex;
    };
    const Schema schema{{{"ID", PropType::Int}, {"Name", PropType::Text}}};
    Writer props(server::kEnterScene);
    schema.WriteProps(props, {{"Name", Arg::Text("a")}, {"Gone", Arg::Int(1)}, {"ID", Arg::Int(7)}});
    const Case cases[] = {
        // A custom message: n, then code and value for each argument.
        {Custom({Arg::Int(200), Arg::Int(5), Arg::Text("ab")}),
         "7C 03 00 04 C8 00 00 00 04 05 00 00 00 08 03 00 00 00 61 62 00"},
        // Hundredths, clamped to an i16; the orientation as it is; speeds in hundredths; the mode.
        {Moving({1, 2}, {{1.5f, -0.25f, 400.0f, 0.5f}, 3.0f, 0, 0, 1}),
         "7E 01 00 00 00 02 00 00 00 96 00 E7 FF FF 7F 00 00 00 3F 2C 01 00 00 00 00 01 00 00 00"},
        // Nine numbers, the last the count of roles, then each role.
        {LoggedIn({{0, "A", ""}}),
         "65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "01 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 41 00 01 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {schema.PropertiesMessage(), "66 02 00 49 44 00 03 4E 61 6D 65 00 07"},
        // Known properties by their place in the table; an unknown one is left out.
        {props.bytes, "68 02 00 01 00 02 00 00 00 61 00 00 00 07 00 00 00"},
        {ErrorCode(kErrorKickOut), "88 94 4E 00 00"},
    };
    for (const auto& [message, hex] : cases) EXPECT_EQ(ToHex(message), hex);
}

TEST(DevserverWire, ReadsTheClientMessages) {
    const auto login = ReadLogin(FromHex("01 00000000 04000000 616E6E00 01000000 00 01000000 00 01000000"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Account(), "ann");
    EXPECT_FALSE(login->IsReconnect());

    const auto reconnect =
        ReadLogin(FromHex("01 00000000 04000000 616E6E00 09000000 726573657276656400 03000000 6C7300"));
    ASSERT_TRUE(reconnect);
    EXPECT_TRUE(reconnect->IsReconnect());
    EXPECT_EQ(reconnect->texts[2], "ls");
    EXPECT_FALSE(ReadLogin(FromHex("01 00000000 09000000 616E")));

    const auto role = ReadCreateRole(FromHex("02 01000000 00 04000000 4B6169 00 0000"));
    ASSERT_TRUE(role);
    EXPECT_EQ(role->index, 1);
    EXPECT_EQ(role->name, "Kai");

    // A run from (0, 0, 0) to (0, 0, 2) at 3 m/s: custom 301, mode 1, eight floats.
    const auto args =
        ReadCustom(FromHex("07 0A00 04 2D010000 04 01000000 06 00000000 06 00000000 06 00000000"
                           " 06 00000000 06 00000000 06 00000040 06 00004040 06 C3F5C840"));
    ASSERT_TRUE(args);
    const auto run = ReadMotion(*args);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->destination.mode, 1);
    EXPECT_FLOAT_EQ(run->destination.place.z, 2);
    EXPECT_FLOAT_EQ(run->destination.place.orientation, 0);
    EXPECT_FLOAT_EQ(run->destination.moveSpeed, 3);

    // A stop carries its facing and no speed.
    const auto stop = ReadMotion(
        {Arg::Int(301), Arg::Int(0), Arg::Float(1), Arg::Float(0), Arg::Float(2), Arg::Float(1.5f), Arg::Int(0)});
    ASSERT_TRUE(stop);
    EXPECT_FLOAT_EQ(stop->destination.place.orientation, 1.5f);
    EXPECT_FLOAT_EQ(stop->destination.moveSpeed, 0);
    EXPECT_FALSE(ReadMotion({Arg::Int(301), Arg::Int(1), Arg::Float(1)}));
    EXPECT_FALSE(ReadCustom(FromHex("07 0200 04 2D010000 09")));
}

TEST(DevserverWire, DecodesEveryFormOfALevelThreeMatch) {
    // "abc", a match of three bytes three back, then ten literals, which are the tail. The control word's bit 3 marks
    // the match. The header is the flags (compressed, level 3), the block's size and the plain size, 16.
    const std::string expected = "abcabc0123456789";
    for (const std::string match : {"0C", "0D 00", "C2 00", "87 01 00", "03 80 01 00"}) {
        const Bytes data = FromHex("08000080 616263 " + match + " 30313233343536373839");
        Bytes block{0x0D, static_cast<uint8_t>(data.size() + 3), 16};
        block.insert(block.end(), data.begin(), data.end());
        const auto plain = UnpackBlock(block);
        ASSERT_TRUE(plain) << match;
        EXPECT_EQ(std::string(plain->begin(), plain->end()), expected) << match;
    }
}

TEST(DevserverWire, PacksARunIntoOneLongMatch) {
    // A literal, then nineteen bytes one back in the three-byte form: (1 << 7) | (19 - 2) << 2 | 3.
    const Bytes run(20, 'a');
    EXPECT_EQ(ToHex(PackBlock(run)), "0D 0B 14 02 00 00 80 61 C7 00 00");
    EXPECT_EQ(UnpackBlock(PackBlock(run)), run);

    // What does not shrink is stored, under the level's bits without the compressed one.
    EXPECT_EQ(ToHex(PackBlock({1, 2, 3})), "0C 06 03 01 02 03");

    // A long body takes the nine-byte header, and any body survives the round trip.
    Bytes body;
    for (int index = 0; index < 5000; ++index) body.push_back(static_cast<uint8_t>(index * index % 251 % 17));
    const Bytes block = PackBlock(body);
    EXPECT_EQ(block[0], 0x0F);
    EXPECT_LT(block.size(), body.size());
    EXPECT_EQ(UnpackBlock(block), body);
}

TEST(DevserverWire, RefusesABadBlock) {
    // A match that reaches before the start, and a block that claims more than it holds.
    EXPECT_FALSE(UnpackBlock(FromHex("0D 08 09 01000080 FC")));
    EXPECT_FALSE(UnpackBlock(FromHex("0C 09 03 01 02 03")));
}

}  // namespace
}  // namespace devserver
