/*
 * Checks how the combat panel fills its slots from the server's column record, and what follows
 * from that: levels, locks, blanks, bans, follow-up skills and the auto-battle list. Genre and
 * trick select the row, SetSkillData reads it into the slot map, and the widgets are redrawn from
 * there. A new record alone changes nothing on the panel: a rebuild has to be set off by a direct
 * call, a level change or a record callback. Slots are numbered from zero, and 0 stands for an
 * empty slot while -1 stands for one that isn't in the map.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "scene/loading_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Slots : public CombatScreenTest {
protected:
    // The 1001 and 2001 groups belong to different column rows, so the skill found in a slot tells
    // which row was read.
    Slots() {
        Prop("SkillGenre", 0);
        Prop("Tricks", 2);
        for (const int64_t skill : {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004}) Info(skill);
    }

    Ref<TouchButton> Button(int slot) const { return mPanel->mIcons[slot]; }
};

TEST_F(Slots, ReadTheColumnRowOfGenreAndTrickInTheOrderAutoBattleWalks) {
    // Genre 0 reads as genre 1 in the column key: 1 * 10 + 2.
    GiveRecord("SkillColumnRecord", 6, {{11, 2001, 2002, 2003, 2004, 0}, {12, 1001, 0, 1003, 1004, 1}});
    // 100112 is the key that genre 1 would give. A level of 9 would mean that the correction made
    // for the column key had leaked into the level key.
    GiveRecord("skill_genre_record", 2, {{100102, 4}, {100112, 9}});
    Open();

    EXPECT_THAT(mPanel->mSkillIds,
                ElementsAre(Pair(0, 1001), Pair(1, 0), Pair(2, 1003), Pair(3, 1004), Pair(4, kStunt), Pair(5, kRoll),
                            Pair(10, kAnger), Pair(11, kArtifact), Pair(6, -1), Pair(7, -1)));
    // The level key keeps the raw genre: 1001 * 100 + 0 * 10 + 2.
    EXPECT_EQ(mPanel->GetSkillLevel(1001), 4);
    // Skill 1003 has no row in the level record, and its level falls back to 1.
    EXPECT_EQ(mPanel->GetSkillLevel(1003), 1);
    EXPECT_TRUE(mPanel->mAngerEquip);
    // Column 2 of the chosen row is 0, so slot 1 hides its button and shows the blank instead.
    // Slot 0 is its counterpart with a skill.
    EXPECT_FALSE(Button(1)->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mBlanks[1]->Object()->ActiveSelf());
    EXPECT_TRUE(Button(0)->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mBlanks[0]->Object()->ActiveSelf());
    EXPECT_EQ(mPanel->GetSkillIdByIndex(1), 0);
    // Slot 12 isn't in the map at all and reads -1, unlike slot 1, which is known and empty.
    EXPECT_EQ(mPanel->GetSkillIdByIndex(12), -1);
}

TEST_F(Slots, ReadTheKeysAndLevelsAtTheWidthsTheServerDeclares) {
    // The server keeps the column key in 32 bits and the level in 8, beside the 64-bit skills.
    GiveRecord("SkillColumnRecord", 6, {{11, 2001, 2002, 2003, 2004, 0}, {12, 1001, 1002, 1003, 1004, 1}},
               {VarType::Int, VarType::Int64, VarType::Int64, VarType::Int64, VarType::Int64, VarType::Int64});
    // 100302 is 1003 * 100 + 0 * 10 + 2, so the byte-wide 7 must come back as the level of 1003. A
    // reader that expected 64 bits would miss it and fall back to 1.
    GiveRecord("skill_genre_record", 2, {{100102, 4}, {100302, 7}}, {VarType::Int64, VarType::Byte});
    Open();

    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 1001);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(3), 1004);
    EXPECT_TRUE(mPanel->mAngerEquip);
    EXPECT_EQ(mPanel->GetSkillLevel(1001), 4);
    EXPECT_EQ(mPanel->GetSkillLevel(1003), 7);
}

TEST_F(Slots, EmptyWithoutTheRecordAndFallBackToRowZeroWithoutTheKey) {
    Open();
    // The column slots are written as 0 even without a record, where the partner slots hold -1.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(mPanel->GetSkillIdByIndex(slot), 0) << slot;

    // The wanted key is 12 and the sole row has 22, so row 0 is taken although it belongs to
    // another genre.
    GiveRecord("SkillColumnRecord", 6, {{22, 2001, 2002, 2003, 2004, 0}});
    mPanel->SetSkillData();
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 2001);
    EXPECT_FALSE(mPanel->mAngerEquip);
}

TEST_F(Slots, AnUnknownSkillShowsAnEmptySlotAndTheOtherSlotsStillRebuild) {
    // Only the info row goes. The column record still names 1002, so the skill keeps its place in
    // the slot map and the auto-battle list while its button is hidden.
    SkillInfoData::mSkillInfoDataDic.Remove(1002);
    GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
    Open();

    EXPECT_FALSE(Button(1)->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mBlanks[1]->Object()->ActiveSelf());
    EXPECT_TRUE(Button(2)->Object()->ActiveSelf());

    // Slots after the unknown one are checked, to show that the rebuild went on past it to the
    // end.
    EXPECT_EQ(mPanel->GetSkillIdByIndex(3), 1004);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(10), kAnger);
    EXPECT_THAT(mPanel->mAutoFightSkillIds, ElementsAre(1001, 1002, 1003, 1004));
}

TEST_F(Slots, FindTheSlotOfASkillPartnersAndMedicineFirst) {
    GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
    Open();
    // 1003 also sits in column slot 2, so the answer 6 proves that the partners are searched
    // first.
    mPanel->mFormatSkillId1 = 1003;
    mPanel->mFormatSkillId2 = 7007;

    struct Case {
        int64_t skill;
        int slot;
    };
    for (const Case& each :
         {Case{1003, 6}, Case{7007, 7}, Case{JoyStickPanel::kRedMedicineId, 8}, Case{JoyStickPanel::kBlueMedicineId, 9},
          Case{1004, 3}, Case{kArtifact, 11}, Case{4242, -1}})
        EXPECT_EQ(mPanel->GetIndexBySkillId(each.skill), each.slot) << each.skill;
}

TEST_F(Slots, LockSlotsBelowTheirLevel) {
    // Rows are numbered from one: index 2 locks slot 1 until level 20, and index 11 locks slot 10
    // until level 5. The player's starting level lies between the two.
    for (const auto& [index, level] : {std::pair{2, 20}, std::pair{11, 5}}) {
        const Shared<SkillEquipItem> row = MakeShared<SkillEquipItem>();
        row->Index = index;
        row->UnLocalLevel = level;
        SkillInfoData::mSkillEquipDic[index] = row;
    }
    GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 1}});
    Open();

    EXPECT_TRUE(mPanel->CheckIsLock(1));
    EXPECT_FALSE(mPanel->CheckIsLock(10));
    // A slot without a row has no level to reach and counts as unlocked.
    EXPECT_FALSE(mPanel->CheckIsLock(0));
    EXPECT_TRUE(mPanel->mLocks[1]->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mAngerLock);
    // The anger slot is listed for auto-battle once its row unlocks it; the artifact has no row and is not.
    EXPECT_THAT(mPanel->mAutoFightSkillIds, ElementsAre(1001, 1002, 1003, 1004, kAnger));

    // Unlocked once, the anger slot stays so.
    mRole->Level = 1;
    mPanel->SetSkillData();
    EXPECT_FALSE(mPanel->mAngerLock);
}

TEST_F(Slots, ALevelChangeOnACarrierOrInTheGuideSceneOnlyTouchesTheTrickSwitch) {
    const Ref<Image> trick = Place<Image>("RB/RB/Trick");
    GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
    Open();
    // The record changes after Open, so slot 0 still holds 1001. Each step below reads it to tell
    // whether the level change rebuilt the slots.
    GiveRecord("SkillColumnRecord", 6, {{12, 2001, 2002, 2003, 2004, 0}});

    const Ref<LoadingManager> loading = mLaunch->AddComponent<LoadingManager>();
    loading->CurrentSceneName = "10610000";
    mPanel->OnPlayerLevelChange(nullptr);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 1001);
    EXPECT_FALSE(trick->Object()->ActiveSelf());

    loading->CurrentSceneName = "10010001";
    mRole->mIsCarrier = true;
    // On a carrier the trick switch is refreshed and shown, but the slots are left alone. With the
    // carrier flag off, the next call takes over the new row.
    mPanel->OnPlayerLevelChange(nullptr);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 1001);
    EXPECT_TRUE(trick->Object()->ActiveSelf());

    mRole->mIsCarrier = false;
    mPanel->OnPlayerLevelChange(nullptr);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 2001);
}

TEST(PassiveSkills, FollowTheChainAndStopWhereItLoopsBack) {
    // The skills form the ring 1, 2, 3 and back to 1. The walk leaves out the skill it starts from
    // and ends on reaching it again, where it would otherwise run forever.
    for (const auto& [skill, next] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 1}}) {
        const Shared<SkillInfoDataItem> row = MakeShared<SkillInfoDataItem>();
        row->NextSkillId = next;
        SkillInfoData::mSkillInfoDataDic[skill] = row;
    }
    List<int64_t> chain;
    JoyStickPanel::GetPassiveSkill(1, chain);
    EXPECT_THAT(chain, ElementsAre(2, 3));
    // This test has no fixture to tidy up after it, and the table is static.
    SkillInfoData::mSkillInfoDataDic.Clear();
}

}  // namespace
}  // namespace kage

namespace kage {
namespace {

class SlotEvents : public Slots {
protected:
    SlotEvents() {
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        Open();
    }
    bool Banned(int slot) const { return mPanel->mBanList[slot]->Object()->ActiveSelf(); }
};

TEST_F(SlotEvents, BanOverlaysFollowWhatThePlayerMayUse) {
    // The stunt's overlay starts on and the roll's off, so a handler that wrote either value to
    // both would be caught.
    mPanel->mBanList[4]->Object()->SetActive(true);
    mPanel->mBanList[5]->Object()->SetActive(false);
    Prop("CantUseSkill", 1);
    mEvents->DispatchEvent(ClientEventDefine::RoleUseSkillChange);
    EXPECT_TRUE(Banned(0));
    EXPECT_TRUE(Banned(12));
    // Slot 8 holds medicine, which follows the item ban and not the skill ban. The second half
    // reverses the two properties and finds slot 9 banned.
    EXPECT_FALSE(Banned(8));
    // The stunt and the roll keep theirs.
    EXPECT_TRUE(Banned(4));
    EXPECT_FALSE(Banned(5));

    Prop("CantUseSkill", 0);
    Prop("CantUseItem", 1);
    mEvents->DispatchEvent(ClientEventDefine::RoleUseSkillChange);
    EXPECT_FALSE(Banned(0));
    EXPECT_TRUE(Banned(9));
}

TEST_F(SlotEvents, RecordFollowUpSkillsAndIgnoreShortLists) {
    // The list carries the skill, its follow-up and an object id, in that order. The later list
    // with a single entry must leave no trace in the map.
    mEvents->DispatchEvent(
        ClientEventDefine::Role_Muti_Skill,
        MakeShared<List<Any>>(List<Any>{Any(int64_t{1002}), Any(int64_t{1902}), Any::Of(ObjID{3, 4})}));
    EXPECT_EQ(mPanel->mMutiSkillId.Get(1002), 1902);
    EXPECT_EQ(mPanel->mMutiIdent, (ObjID{3, 4}));
    mEvents->DispatchEvent(ClientEventDefine::Role_Muti_Skill, MakeShared<List<Any>>(List<Any>{Any(int64_t{1003})}));
    EXPECT_FALSE(mPanel->mMutiSkillId.Contains(1003));
}

TEST_F(SlotEvents, AWholeColumnRecordRebuildsOutsideASmallFightOnly) {
    GiveRecord("SkillColumnRecord", 6, {{12, 2001, 2002, 2003, 2004, 0}});
    for (const int64_t skill : {2001, 2002, 2003, 2004}) Info(skill);
    // In a small fight both the whole-record and the single-cell callback must leave the slots as
    // they are. Back in mode 1, the same whole-record call brings in 2001.
    mPanel->mode = 24;
    mPanel->on_record_grid("SkillColumnRecord", 1);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 1001);
    mPanel->on_record_single_grid("SkillColumnRecord", 0, 1);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 1001);
    mPanel->mode = 1;
    mPanel->on_record_grid("SkillColumnRecord", 1);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 2001);
}

}  // namespace
}  // namespace kage
