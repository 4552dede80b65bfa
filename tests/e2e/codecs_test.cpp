// The development server's encoder against the client's decoder: two codecs written apart from the same description.
#include <gmock/gmock.h>

#include "devserver/fight_messages.h"
#include "devserver/messages.h"
#include "net/model/internal/wire_values.h"
#include "net/transport/packet_lz.h"
#include "net/transport/stream_byte_reader.h"
#include "net/transport/var_list.h"

namespace kage {
namespace {

// Copies the server's bytes into the buffer type that the client's decoder takes.
Bytes Plain(const devserver::Bytes& message) { return Bytes(message.begin(), message.end()); }

// Each player is encoded twice, plain and packed, and unpacking the second must give back the
// first. The names change the length and content of the body, so the packer meets different runs
// and repeats.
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
        // The same arguments as above, so the two messages differ only through the packing flag.
        const devserver::Bytes packed = AddObject({1, 4}, at, props, true);
        // Stops the test if the server sent the message unpacked; the decompressor would then be
        // given bytes that are not in its format.
        ASSERT_EQ(packed[0], 201);
        Bytes decoded = PacketLZ::decompress(Plain(packed));
        // The packed message has its own first byte, 201. It is set to the plain one so that the
        // rest can be compared in one go.
        decoded[0] = plain[0];
        EXPECT_EQ(decoded, Plain(plain)) << name;
    }
}

// A server custom message as the client's dispatch sees it: item 0 the count, item 1 the custom id, then the values.
VarList ArgumentsOf(const devserver::Bytes& message) {
    const Bytes bytes = Plain(message);
    // Reading starts after the first byte, the message type, and the length is shortened to match.
    StreamByteReader reader(bytes, 1, static_cast<int>(bytes.size()) - 1);
    VarList list;
    // A failed read marks the test as failed but still returns the list as far as it was filled.
    EXPECT_TRUE(ReadArguments(reader, list));
    return list;
}

// Positions matter more than values here: the client picks items by index, so a field added or
// moved on the server shifts all that follow. Player and boar have different ids, so swapping them
// would show.
TEST(Codecs, TheClientFindsEachValueOfTheFightMessagesWhereItsReplayLooks) {
    using namespace devserver;
    const ObjectId player{1, 7}, boar{2, 3};
    // The items run in the order of the fields: 5, 20111, the caster, 1.5, the target kind, then
    // 9. The point follows one coordinate to an item, which puts its z of 2 at index 11.
    const VarList begin =
        ArgumentsOf(SkillBegin({5, 20111, player, 1.5f, 9, {.kind = TargetKind::Point, .point = {1, 0, 2}}}));
    EXPECT_EQ(begin.GetInt(1), 701);
    EXPECT_EQ(begin.GetInt(2), 1);
    EXPECT_EQ(begin.GetInt64(3), 5);
    EXPECT_EQ(begin.GetInt64(4), 20111);
    EXPECT_EQ(begin.GetObject(5), ObjID(1, 7));
    // Exact comparison is fine, as 1.5 has an exact float form; so has the 0.5 below.
    EXPECT_EQ(begin.GetFloat(6), 1.5f);
    EXPECT_EQ(begin.GetInt(7), 2);
    EXPECT_EQ(begin.GetInt64(8), 9);
    EXPECT_EQ(begin.GetFloat(11), 2);

    const VarList hit = ArgumentsOf(SkillEffect({5, 20111, boar, kEffectDecHp, player, 1, 200}));
    // The unit that is hit comes at 5 and the one that caused it at 8.
    EXPECT_EQ(hit.GetObject(5), ObjID(2, 3));
    EXPECT_EQ(hit.GetInt(7), 1);
    EXPECT_EQ(hit.GetObject(8), ObjID(1, 7));
    EXPECT_EQ(hit.GetInt(10), 200);

    const VarList success = ArgumentsOf(SkillSuccess(5, 20101, player, {.kind = TargetKind::Unit, .unit = boar}));
    // The caster stands at 4 here, one place earlier than in the two messages above, which have an
    // extra item at 2.
    EXPECT_EQ(success.GetObject(4), ObjID(1, 7));
    EXPECT_EQ(success.GetInt(5), 1);
    EXPECT_EQ(success.GetObject(6), ObjID(2, 3));

    const VarList threat = ArgumentsOf(ThreatList(boar, {{player, 130, 1}}));
    // The owner of the list is at 2 and its first entry starts at 4, with unit, threat and the
    // last number side by side.
    EXPECT_EQ(threat.GetObject(2), ObjID(2, 3));
    EXPECT_EQ(threat.GetObject(4), ObjID(1, 7));
    EXPECT_EQ(threat.GetInt64(5), 130);
    EXPECT_EQ(threat.GetInt(6), 1);

    const VarList aim = ArgumentsOf(SyncAim(player, 0.5f, 1));
    // No skill number comes first in this one, so the player follows the custom id directly.
    EXPECT_EQ(aim.GetObject(2), ObjID(1, 7));
    EXPECT_EQ(aim.GetFloat(3), 0.5f);
}

}  // namespace
}  // namespace kage
