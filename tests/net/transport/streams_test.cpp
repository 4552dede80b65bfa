/*
 * Checks the binary field encodings of the byte writer and reader, and two records filled from
 * such fields. Expected bytes are spelled out in hex, with numbers in little-endian order. The
 * reader tests also pin down what a failed read leaves consumed, since later reads go on from
 * there.
 */
#include <gtest/gtest.h>

#include "base/hash.h"
#include "net/transport/outer_data.h"
#include "net/transport/stream_byte_reader.h"
#include "net/transport/stream_byte_writer.h"
#include "support/base/loopback.h"

namespace kage {
namespace {

StreamByteReader Reader(std::string_view hex) {
    const Bytes bytes = Hex(hex);
    return {bytes, static_cast<int>(bytes.size())};
}

TEST(StreamByteWriter, WritesTheFieldEncodings) {
    StreamByteWriter writer;
    writer.WriteInt8(0x1FF);
    writer.WriteInt16(-2);
    writer.WriteInt64(0x0102030405060708);
    writer.WriteDouble(1.5);
    writer.WriteString("abc");
    writer.WriteString("");
    writer.WriteStringNoLen("é");
    writer.WriteUnicodeLen("ABCDE", 8);
    writer.WriteUnicodeLen("A", 7);
    writer.WriteObject({5, 7});
    writer.WriteUserData(Bytes{9});
    // 0x1FF keeps its low byte FF. A text's length counts its closing zero, so "abc" has 4 and ""
    // has 1. The fixed-width text gets 8 bytes, room for ABC and a two-byte zero; with 7 bytes, A
    // is padded with zeros. User data has a length but no closing zero.
    EXPECT_EQ(ToHex(writer.Written()),
              ToHex(Hex("FF FEFF 0807060504030201 000000000000F83F 0400000061626300 0100000000"
                        "C3A900 4100420043000000 41000000000000 0500000007000000 0100000009")));
}

TEST(StreamByteWriter, GoesOnInALargerArrayOfItsOwn) {
    const auto given = MakeShared<Bytes>(1024, 0xAA);
    const Shared<StreamByteWriter> writer = StreamByteWriter::Load(given, 1024);
    writer->WriteUInt8(1);
    // 1 + 1499 bytes exceed the 1024 given, so the writer moves on to an array of 2048.
    writer->WriteUserDataNoLen(Bytes(1499, 2));
    EXPECT_EQ(writer->GetLength(), 1500);
    EXPECT_EQ(writer->GetData()->size(), 2048u);
    EXPECT_EQ(writer->GetData()->front(), 1);
    // The given array holds what was written before the move. Its second byte was 0xAA and is now
    // zero, so the writer clears an array it is given.
    EXPECT_EQ(ToHex(ByteView(*given).first(2)), "0100");
    EXPECT_FALSE(writer->Seek(2049));
    // 1500 + 549 = 2049, one past the array's end.
    EXPECT_THROW(writer->IncPosi(549), OutOfRange);
}

TEST(StreamByteReader, ExtendsSignsOnlyWhereItShould) {
    StreamByteReader reader = Reader("FF FFFF FFFF 12");
    int number = 0;
    uint32_t whole = 0;
    EXPECT_TRUE(reader.ReadInt8(number) && number == 255);
    EXPECT_TRUE(reader.ReadInt16(number) && number == -1);
    EXPECT_TRUE(reader.ReadUInt16(whole) && whole == 65535);
    // One byte is left where two are needed; the failed read does not consume it.
    EXPECT_FALSE(reader.ReadInt16(number));
    EXPECT_EQ(reader.GetRemain(), 1);
}

TEST(StreamByteReader, ReadsTexts) {
    StreamByteReader reader = Reader("04000000 61FF63 21  616200  4100420000004300  6162");
    std::string text;
    // The last of the 4 counted bytes is dropped as the closing zero although it is 0x21, and the
    // invalid FF becomes U+FFFD.
    EXPECT_TRUE(reader.ReadString(text) && text == "a\uFFFDc");
    EXPECT_TRUE(reader.ReadStringNoLen(text) && text == "ab");
    // The text ends at the zero unit, but all 8 bytes are consumed, including the C behind it.
    EXPECT_TRUE(reader.ReadUnicodeLen(text, 8) && text == "AB");
    // No closing zero, a negative width, and 3 bytes where 2 remain: each fails and consumes
    // nothing.
    EXPECT_FALSE(reader.ReadStringNoLen(text) || reader.ReadUnicodeLen(text, -1) || reader.ReadUnicodeLen(text, 3));
    EXPECT_EQ(reader.GetRemain(), 2);
}

TEST(StreamByteReader, ABadCountStaysConsumed) {
    std::string text;
    Bytes bytes;
    // A count of zero lacks even the closing zero, 2 exceeds the one byte left, and the last is
    // negative. The position stays at 4, behind the count.
    for (const char* hex : {"00000000 00", "02000000 61", "FFFFFFFF 61"}) {
        StreamByteReader reader = Reader(hex);
        EXPECT_FALSE(reader.ReadString(text));
        EXPECT_EQ(reader.GetLength(), 4);
    }
    EXPECT_FALSE(Reader("FFFFFFFF 61").ReadUserData(bytes));
}

TEST(OuterDest, ReadsHundredthsAndLeavesTheGravity) {
    StreamByteReader reader = Reader("9600 38FF 0000 0000C03F F401 6400 3200 03000000  6400 C800");
    OuterDest dest;
    dest.Gravity = 9;
    EXPECT_TRUE(dest.initOuterDest(reader));
    // Shorts are hundredths: 9600 is 150, so 1.5, and 38FF is -200, so -2. The fourth value is a
    // float, the last an int; Gravity is not on the wire and keeps its 9.
    EXPECT_EQ(dest, OuterDest(1.5f, -2, 0, 1.5f, 5, 1, 0.5f, 9, 3));
    OuterPost post(7, 7, 7, 7);
    EXPECT_FALSE(post.initOuterPost(reader));
    // The data ends after 100 and 200, so the first two fields are already overwritten when the
    // read fails.
    EXPECT_EQ(post, OuterPost(1, 2, 7, 7));
}

}  // namespace
}  // namespace kage
