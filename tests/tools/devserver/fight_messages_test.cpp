// The fight's messages against bytes worked out by hand from their layouts: custom messages are 124, a count of
// arguments, then a code and a value for each (4 int, 5 int64, 6 float, 10 object); records name their owner's kind,
// the owner and the record's index first.
#include "devserver/fight_messages.h"

#include <cmath>

#include <gmock/gmock.h>

namespace devserver {
namespace {

TEST(DevserverFightMessages, WritesTheReplaysThreatListsAndRecordsByteForByte) {
    struct Case {
        Bytes message;
        std::string hex;
    };
    const ObjectId player{1, 7}, boar{2, 3}, sow{2, 4};
    const Case cases[] = {
        // 701 begin: stage 1, the cast's uuid and skill, the caster, its facing (1.5), the target kind, the cast
        // index and then the one target unit.
        {SkillBegin({5, 20101, player, 1.5f, 9, {.kind = TargetKind::Unit, .unit = boar}}),
         "7C 09 00 04 BD 02 00 00 04 01 00 00 00 05 05 00 00 00 00 00 00 00 05 85 4E 00 00 00 00 00 00 "
         "0A 01 00 00 00 07 00 00 00 06 00 00 C0 3F 04 01 00 00 00 05 09 00 00 00 00 00 00 00 "
         "0A 02 00 00 00 03 00 00 00"},
        // A point target: three floats (1, 0, 2) after the index.
        {SkillBegin({5, 20111, player, 0, 10, {.kind = TargetKind::Point, .point = {1, 0, 2}}}),
         "7C 0B 00 04 BD 02 00 00 04 01 00 00 00 05 05 00 00 00 00 00 00 00 05 8F 4E 00 00 00 00 00 00 "
         "0A 01 00 00 00 07 00 00 00 06 00 00 00 00 04 02 00 00 00 05 0A 00 00 00 00 00 00 00 "
         "06 00 00 80 3F 06 00 00 00 00 06 00 00 00 40"},
        // 701 effect: stage 4, uuid, skill, the unit hit, an unread 0, type 1, the sender, category 1, 120.
        {SkillEffect({5, 20101, boar, kEffectDecHp, player, 1, 120}),
         "7C 0A 00 04 BD 02 00 00 04 04 00 00 00 05 05 00 00 00 00 00 00 00 05 85 4E 00 00 00 00 00 00 "
         "0A 02 00 00 00 03 00 00 00 04 00 00 00 00 04 01 00 00 00 0A 01 00 00 00 07 00 00 00 "
         "04 01 00 00 00 04 78 00 00 00"},
        // The death, type 22, names nobody after the type.
        {SkillEffect({5, 20101, boar, kEffectDead}),
         "7C 07 00 04 BD 02 00 00 04 04 00 00 00 05 05 00 00 00 00 00 00 00 05 85 4E 00 00 00 00 00 00 "
         "0A 02 00 00 00 03 00 00 00 04 00 00 00 00 04 16 00 00 00"},
        // 702: uuid, skill, caster, then the kind and its targets with no facing and no index: two units.
        {SkillSuccess(5, 20101, player, {.kind = TargetKind::Units, .units = {boar, sow}}),
         "7C 08 00 04 BE 02 00 00 05 05 00 00 00 00 00 00 00 05 85 4E 00 00 00 00 00 00 "
         "0A 01 00 00 00 07 00 00 00 04 04 00 00 00 04 02 00 00 00 0A 02 00 00 00 03 00 00 00 "
         "0A 02 00 00 00 04 00 00 00"},
        {InterruptSkill(player), "7C 02 00 04 C2 02 00 00 0A 01 00 00 00 07 00 00 00"},
        // 707: the unit, the aim (0.5) and the facing (pi).
        {SyncAim(player, 0.5f, 3.1415927f),
         "7C 04 00 04 C3 02 00 00 0A 01 00 00 00 07 00 00 00 06 00 00 00 3F 06 DB 0F 49 40"},
        // 226: the monster, an unread count, then player, threat (int64) and priority for each entry.
        {ThreatList(boar, {{player, 130, 1}}),
         "7C 06 00 04 E2 00 00 00 0A 02 00 00 00 03 00 00 00 04 01 00 00 00 0A 01 00 00 00 07 00 00 00 "
         "05 82 00 00 00 00 00 00 00 04 01 00 00 00"},
        // 103: the records, each its name, its count of columns and their types.
        {RecordTable(),
         "67 0C 00 62 75 66 66 5F 72 65 63 00 08 00 04 04 09 04 04 03 02 05 "
         "64 61 6D 61 67 65 5F 61 62 73 6F 72 62 5F 72 65 63 00 02 00 04 03 "
         "63 6F 6F 6C 5F 64 6F 77 6E 5F 72 65 63 00 04 00 04 04 04 04 "
         "73 69 74 5F 64 6F 77 6E 5F 72 65 63 00 02 00 03 09 "
         "74 65 61 6D 5F 72 65 63 00 12 00 04 07 03 03 03 03 03 03 03 03 04 04 03 07 03 07 03 03 "
         "53 6B 69 6C 6C 43 6F 6C 75 6D 6E 52 65 63 6F 72 64 00 06 00 03 04 04 04 04 04 "
         // "QuestAcceptRecord", "QuestRecord" and "QuestCriteriaRecord".
         "51 75 65 73 74 41 63 63 65 70 74 52 65 63 6F 72 64 00 02 00 04 04 "
         "51 75 65 73 74 52 65 63 6F 72 64 00 0A 00 04 01 01 04 04 04 03 05 05 05 "
         "51 75 65 73 74 43 72 69 74 65 72 69 61 52 65 63 6F 72 64 00 07 00 04 01 02 02 04 03 07 "
         // "attach_rec": two int64s; "capital_rec": an int and two int64s; "BeRequestRecord": an int64, a text,
         // five ints, an int64 and a text.
         "61 74 74 61 63 68 5F 72 65 63 00 02 00 04 04 "
         "63 61 70 69 74 61 6C 5F 72 65 63 00 03 00 03 04 04 "
         "42 65 52 65 71 75 65 73 74 52 65 63 6F 72 64 00 09 00 04 07 03 03 03 03 03 04 07"},
        // A player's skill columns: key 10 as an int, the four skills of job 1 (20111, 20112, 20115, 20116) and 0.
        {RecordAddRow(player, RecordId::SkillColumns, 0, SkillColumnRow(1)),
         "74 00 01 00 00 00 07 00 00 00 05 00 00 00 01 00 0A 00 00 00 8F 4E 00 00 00 00 00 00 "
         "90 4E 00 00 00 00 00 00 93 4E 00 00 00 00 00 00 94 4E 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        // 116: a scene object's (0) record 2, row 0, one row: type 20111, skill 20111, end 1,000,000, 6,000 ms.
        {RecordAddRow(player, RecordId::CoolDowns, 0, CoolDownRow(20111, 20111, 1000000, 6000)),
         "74 00 01 00 00 00 07 00 00 00 02 00 00 00 01 00 8F 4E 00 00 00 00 00 00 8F 4E 00 00 00 00 00 00 "
         "40 42 0F 00 00 00 00 00 70 17 00 00 00 00 00 00"},
        // A buff: config 8001, instance 1, the caster, from 1,000 to 6,000, an int 0, a word of layers, a float.
        {RecordAddRow(player, RecordId::Buffs, 0, BuffRow(8001, 1, player, 1000, 6000, 1, 0)),
         "74 00 01 00 00 00 07 00 00 00 00 00 00 00 01 00 41 1F 00 00 00 00 00 00 01 00 00 00 00 00 00 00 "
         "01 00 00 00 07 00 00 00 E8 03 00 00 00 00 00 00 70 17 00 00 00 00 00 00 00 00 00 00 01 00 "
         "00 00 00 00"},
        {RecordAddRow(player, RecordId::Shields, 0, ShieldRow(1, 150)),
         "74 00 01 00 00 00 07 00 00 00 01 00 00 00 01 00 01 00 00 00 00 00 00 00 96 00 00 00"},
        // 117 a row, 118 one cell (count, row, column, value), 119 all rows.
        {RecordRemoveRow(player, RecordId::Shields, 0), "75 00 01 00 00 00 07 00 00 00 01 00 00 00"},
        {RecordSetCell(player, RecordId::Shields, 0, 1, Cell::Int(40)),
         "76 00 01 00 00 00 07 00 00 00 01 00 01 00 00 00 01 28 00 00 00"},
        {RecordClear(player, RecordId::CoolDowns), "77 00 01 00 00 00 07 00 00 00 02 00"},
        // The purse's copper amount, record 10, row 0, column 2: 30 coins as an int64.
        {RecordSetCell(player, RecordId::Capitals, kCopperRow, kCapitalAmountColumn, Cell::Int64(30)),
         "76 00 01 00 00 00 07 00 00 00 0A 00 01 00 00 00 02 1E 00 00 00 00 00 00 00"},
    };
    for (const auto& [message, hex] : cases) EXPECT_EQ(ToHex(message), hex);
}

// The client's custom message 7: a count, then the custom id and the values, each with its code.
std::vector<Arg> Args(const std::string& hex) {
    auto args = ReadCustom(FromHex(hex));
    return args ? *args : std::vector<Arg>{};
}

TEST(DevserverFightMessages, ReadsTheCastsInTheirThreeLayouts) {
    // An attack: skill 20101 from (1, 0, 2) facing 0, aimed at (1, 0, 2), at nobody.
    const auto attack =
        ReadCast(Args("07 0A00 04 C8000000 05 854E000000000000 06 0000803F 06 00000000 06 00000040 06 00000000"
                      " 06 0000803F 06 00000000 06 00000040 0A 00000000 00000000"));
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->skill, 20101);
    EXPECT_EQ(attack->from, (Point3{1, 0, 2}));
    EXPECT_EQ(attack->target, ObjectId{});
    EXPECT_FALSE(attack->sender);

    // A skill: the same with a target, 2-3, and the sender's ident, 1-7, last; facing 3, aim (1, 0, 3).
    const auto skill =
        ReadCast(Args("07 0B00 04 C8000000 05 8F4E000000000000 06 0000803F 06 00000000 06 00000040 06 00004040"
                      " 06 0000803F 06 00000000 06 00004040 0A 02000000 03000000 0A 01000000 07000000"));
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->skill, 20111);
    EXPECT_EQ(skill->facing, 3);
    EXPECT_EQ(skill->aim, (Point3{1, 0, 3}));
    EXPECT_EQ(skill->target, (ObjectId{2, 3}));
    EXPECT_EQ(skill->sender, (ObjectId{1, 7}));

    // Eight values; a NaN (00 00 C0 7F) for x; the skill as an int.
    EXPECT_FALSE(
        ReadCast(Args("07 0900 04 C8000000 05 854E000000000000 06 0000803F 06 00000000 06 00000040"
                      " 06 00000000 06 0000803F 06 00000000 06 00000040")));
    EXPECT_FALSE(
        ReadCast(Args("07 0A00 04 C8000000 05 854E000000000000 06 0000C07F 06 00000000 06 00000040 06 00000000"
                      " 06 0000803F 06 00000000 06 00000040 0A 00000000 00000000")));
    EXPECT_FALSE(
        ReadCast(Args("07 0A00 04 C8000000 04 854E0000 06 0000803F 06 00000000 06 00000040 06 00000000"
                      " 06 0000803F 06 00000000 06 00000040 0A 00000000 00000000")));
}

TEST(DevserverFightMessages, ReadsWhatTheStepsReportAndTheAims) {
    // 202: skill 20101 hit 2-3 in cast 9, facing 0, at (1, 0, 2).
    const auto hit =
        ReadHitReport(Args("07 0800 04 CA000000 05 854E000000000000 0A 02000000 03000000"
                           " 05 0900000000000000 06 00000000 06 0000803F 06 00000000 06 00000040"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hit, (ObjectId{2, 3}));
    EXPECT_EQ(hit->skillIndex, 9);
    EXPECT_EQ(hit->at, (Point3{1, 0, 2}));
    EXPECT_FALSE(
        ReadHitReport(Args("07 0400 04 CA000000 05 854E000000000000 0A 02000000 03000000"
                           " 05 0900000000000000")));

    const auto sync = ReadStepSync(Args("07 0300 04 CB000000 05 854E000000000000 05 0900000000000000"));
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->skill, 20101);
    EXPECT_EQ(sync->skillIndex, 9);
    // 201 and 206 carry a cast index alone.
    EXPECT_EQ(ReadCastIndex(Args("07 0200 04 CE000000 05 0900000000000000")), 9);
    EXPECT_FALSE(ReadCastIndex(Args("07 0200 04 C9000000 04 09000000")));

    // 205: the aim value and the facing; or a kind, a point and the facing.
    const auto bow = ReadAim(Args("07 0300 04 CD000000 06 0000003F 06 DB0F4940"));
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->value, 0.5f);
    EXPECT_FLOAT_EQ(bow->facing, 3.1415927f);
    const auto point =
        ReadAim(Args("07 0600 04 CD000000 05 0200000000000000 06 0000803F 06 00000000"
                     " 06 00000040 06 00000000"));
    ASSERT_TRUE(point);
    EXPECT_FALSE(point->value);
    EXPECT_EQ(point->kind, 2);
    EXPECT_EQ(point->point, (Point3{1, 0, 2}));
    EXPECT_FALSE(ReadAim(Args("07 0200 04 CD000000 06 0000003F")));

    EXPECT_EQ(ReadThreatAsk(Args("07 0200 04 E2000000 0A 02000000 03000000")), (ObjectId{2, 3}));
    EXPECT_FALSE(ReadThreatAsk(Args("07 0100 04 E2000000")));
}

}  // namespace
}  // namespace devserver
