#include "net/transport/packet_lz.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/base/folders.h"
#include "support/base/loopback.h"

namespace kage {
namespace {

TEST(PacketLZ, DecompressesTheReferenceBlocksAndRefusesEveryTruncation) {
    std::ifstream file(SourceFolder() / "tests/net/transport/compressed_blocks.txt");
    std::string name, block, plain;
    std::getline(file, name);
    int count = 0;
    for (; file >> name >> block >> plain; ++count) {
        Bytes message = Hex("CC" + block);
        EXPECT_EQ(PacketLZ::decompress(message), Hex("CC" + plain)) << name;

        // The header is made to agree with the cut, so that it is the data that runs out.
        while (message.pop_back(), !message.empty()) {
            if (message.size() > 3) {
                message[2] = static_cast<uint8_t>(message.size() - 1);
                if (message[1] & 2) message[3] = static_cast<uint8_t>((message.size() - 1) >> 8);
            }
            ASSERT_THROW(PacketLZ::decompress(message), MalformedMessage) << name << " cut to " << message.size();
        }
    }
    EXPECT_EQ(count, 8);
}

TEST(PacketLZ, ReadsEachWidthOfLevel3Match) {
    // "abcd"; matches of (distance, length) (4, 3), (6, 3), (1, 4), (14, 5) and (19, 3); then the tail, whose control
    // bits say "match" after its first byte.
    const Bytes message = Hex("01 4D 21 20 F0FDFFFF 61626364 10 1900 4600 0F0700 03800900 30313233343536373839");
    EXPECT_EQ(AsText(PacketLZ::decompress(message)),
              "\1abcd"
              "abc"
              "bcd"
              "dddd"
              "abcda"
              "abc"
              "0123456789");
}

TEST(PacketLZ, RefusesBlocksThatContradictThemselves) {
    EXPECT_EQ(PacketLZ::decompress(Hex("01 44 05 02 AABB")), Hex("01 AABB"));
    for (const char* hex : {
             "01 48 05 02 AABB",                  // level 2
             "01 44 06 02 AABB",                  // longer than its message
             "01 44 02 00",                       // shorter than its header
             "01 44 05 03 AABB CC",               // stores less than it says
             "01 4F 0D000000 FFFFFFFF 00000080",  // would be 4 GB
             "01 4D 09 10 02000080 61 08",        // a match from before the start
             "01 4D 09 10 02000080 61 00",        // a match from itself
             "01 4D 0A 10 02000080 61 7E00",      // a match past the end
             "01 45 09 10 01000080 0100",         // level 1: a match before any output
             "01 45 0B 10 02000080 61 0000 02",   // level 1: a match of two bytes
         }) {
        EXPECT_THROW(PacketLZ::decompress(Hex(hex)), MalformedMessage) << hex;
    }
}

}  // namespace
}  // namespace kage
