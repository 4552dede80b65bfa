// The development server's encoder against the client's decoder: two codecs written apart from the same description.
#include <gmock/gmock.h>

#include "devserver/messages.h"
#include "net/transport/packet_lz.h"

namespace kage {
namespace {

Bytes Plain(const devserver::Bytes& message) { return Bytes(message.begin(), message.end()); }

TEST(Codecs, TheClientReadsEveryCompressedFormThatTheServerWrites) {
    using namespace devserver;
    std::vector<Bytes> bodies;
    for (const std::string name : {"Ninja yame", "Ninja nkei", "Bot1", "A much longer name for a much longer body"}) {
        // A player as the server describes one, standing at the origin, which gives long runs of zeros.
        const std::vector<PropValue> props = {{"Type", Arg::Int(2)},
                                              {"Job", Arg::Int(1)},
                                              {"Level", Arg::Int(1)},
                                              {"HpRatio", Arg::Int(100)},
                                              {"ConfigID", Arg::Int64(1)},
                                              {"RGuid", Arg::Int64(1005)},
                                              {"Resource", Arg::Text("10010001")},
                                              {"Name", Arg::Text(name)},
                                              {"MoveSpeed", Arg::Float(3)},
                                              {"RunSpeed", Arg::Float(6)},
                                              {"JumpStep1Speed", Arg::Float(8)},
                                              {"JumpStep2Speed", Arg::Float(7)},
                                              {"JumpSpeed", Arg::Float(5)},
                                              {"Hp", Arg::Int64(1000)},
                                              {"MaxHp", Arg::Int64(1000)},
                                              {"MaxHpAdd", Arg::Int64(0)},
                                              {"Mp", Arg::Int(100)},
                                              {"MaxMp", Arg::Int(100)},
                                              {"Force", Arg::Int(1)}};
        const Destination at{};
        const devserver::Bytes plain = AddObject({1, 4}, at, props);
        const devserver::Bytes packed = AddObject({1, 4}, at, props, true);
        ASSERT_EQ(packed[0], 201);
        Bytes decoded = PacketLZ::decompress(Plain(packed));
        decoded[0] = plain[0];
        EXPECT_EQ(decoded, Plain(plain)) << name;
    }
}

}  // namespace
}  // namespace kage
