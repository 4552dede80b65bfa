/*
 * Checks how the combat screen shows the skills of a server record while the scene with the bell
 * layout is on. The fixture builds the widgets, opens the panel and offers helpers that fill the
 * record and read slots, counters and the static registry. A test adds the record, enters the
 * scene, then edits rows and calls the panel's record callbacks by hand, since the edit itself is
 * not what tells the panel. Row 0 belongs to slot 4, and rows 1 to 4 to slots 0 to 3.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "common/game_define.h"
#include "support/base/log_capture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kBells = "small_fight_skill_rec";
constexpr int64_t kType = 20000009;
// The roll's charge count in the template, beside the roll button.
constexpr Vector2 kChargesAt{-20, 122};

class SmallFight : public CombatScreenTest {
protected:
    SmallFight() {
        for (const int64_t skill : {5001, 5002, 5003, 5004, 5005, 5006, 5007}) Info(skill);
        for (int number = 1; number <= 4; ++number)
            Place<TextLabel>("RB/RB/Skill" + std::to_string(number) + "/Main_BtnSkill2/Text");
        Place<RectTransform>("RB/RB/Skill5/shanbidibg");
        Place<RectTransform>("RB/RB/Skill56Num")->SetAnchoredPosition(kChargesAt);
        Open();
    }
    // The registry is static and outlives the panel, so entries left here would show up in the
    // next test's exact comparison.
    ~SmallFight() override { GameDefine::RoleLingdangeSkill::Clear(); }

    // The record with these rows of skill and uses, in 32-bit uses as the server sends them.
    Shared<GameRecord> Bells(List<std::pair<int64_t, int>> rows) {
        const Shared<GameRecord> record = MakeShared<GameRecord>(2);
        record->SetName(std::string(kBells));
        record->SetColType(0, VarType::Int64);
        record->SetColType(1, VarType::Int);
        for (int row = 0; row < rows.Count(); ++row) {
            record->InsertRow(row);
            SetRow(*record, row, rows[row].first, rows[row].second);
        }
        // The returned handle is the record the panel reads, so a test can change a row first and
        // then announce it.
        mRole->DataObject->AddRecord2Set(std::string(kBells), record);
        return record;
    }
    static void SetRow(GameRecord& record, int row, int64_t skill, int uses) {
        Var count;
        count.SetInt(uses);
        record.SetValue(row, 0, I64(skill));
        record.SetValue(row, 1, count);
    }

    void EnterSmallFight() { mEvents->DispatchEvent(ClientEventDefine::SwitchScene, 25); }
    // The counter is hidden by scale, not by deactivating its object, so ActiveSelf would not tell
    // the two states apart.
    bool CounterShown(int slot) const { return mPanel->mSmallFightSkillNumT[slot]->LocalScale() == Vector3::One(); }
    std::string CounterText(int slot) const { return mPanel->mSmallFightSkillsNum[slot]->Text(); }
    static Map<int, int64_t> Registry() { return GameDefine::RoleLingdangeSkill::skillIDIndex; }
};

TEST_F(SmallFight, RowsZeroToFourFillSlotsFourThenZeroToThreeWithTheirCounters) {
    Bells({{5001, 2}, {5002, 3}, {5003, 0}});
    EnterSmallFight();
    EXPECT_EQ(mPanel->GetSkillIdByIndex(4), 5001);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 5002);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(1), 5003);
    EXPECT_TRUE(RootShown(4));
    EXPECT_TRUE(CounterShown(0));
    EXPECT_EQ(CounterText(0), "3");
    EXPECT_FALSE(CounterShown(1)) << "a bell without uses hides its counter";
    // The expected order is that of filling, row by row, not that of the slot numbers: 4, then 0,
    // then 1.
    EXPECT_THAT(Registry(), ElementsAre(Pair(4, 5001), Pair(0, 5002), Pair(1, 5003)));
    // The bell layout: slot 4's root large and high up, the roll and attack out of sight.
    EXPECT_EQ(RootAt(4), (Vector2{-144, 148}));
    EXPECT_EQ(mPanel->mTSkill6->LocalScale(), Vector3::Zero());
    EXPECT_EQ(mPanel->mTAttack->LocalScale(), Vector3::Zero());
    EXPECT_FALSE(mPanel->mSkill6NumTxt->Transform()->Parent()->Object()->ActiveSelf());

    // A fresh sprite makes the last check meaningful: with no icon set, two null sprites could
    // compare equal.
    mPanel->mEscapeIcon = MakeShared<Sprite>();
    mEvents->DispatchEvent(ClientEventDefine::SwitchScene, 1);
    EXPECT_EQ(RootAt(4), (Vector2{-351, 58}));
    EXPECT_EQ(mPanel->mTSkill6->LocalScale(), Vector3::One());
    EXPECT_FALSE(CounterShown(0));
    const Ref<SceneTransform> charges = mPanel->mSkill6NumTxt->Transform()->Parent();
    EXPECT_TRUE(charges->Object()->ActiveSelf());
    EXPECT_EQ(charges->Object()->GetComponent<RectTransform>()->AnchoredPosition(), kChargesAt)
        << "the roll's charges go back beside the roll, not onto the hidden stunt slot";
    EXPECT_EQ(mPanel->mIcons[4]->normalSprite, mPanel->mEscapeIcon) << "the escape icon is back on slot 4";
}

TEST_F(SmallFight, FewerUsesKeepTheIconMoreReloadItAndNoSkillStopsItsCooldown) {
    const Shared<GameRecord> record = Bells({{5001, 2}, {5002, 2}});
    EnterSmallFight();
    // The row must hold its new value before the callback, which is given only the record's name,
    // the row and the column: 1 for the uses, 0 for the skill.
    SetRow(*record, 1, 5002, 1);
    mPanel->on_record_single_grid(std::string(kBells), 1, 1);
    EXPECT_EQ(CounterText(0), "1");
    EXPECT_EQ(mPanel->mSmallFightSkills[0]->useCount, 1);

    CoolDownType(kType, {5002});
    mEvents->DispatchEvent(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 5, 5));
    // Without a running cooldown here, the later check that it has stopped would pass for nothing.
    ASSERT_TRUE(CoolDownOf(5002) && CoolDownOf(5002)->InCD());
    // Skill 0 empties the row: slot 0 then reads 0, loses its use entry and icon, and drops out of
    // the registry, while slot 4 stays.
    SetRow(*record, 1, 0, 0);
    mPanel->on_record_single_grid(std::string(kBells), 1, 0);
    EXPECT_FALSE(CoolDownOf(5002)->InCD());
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 0);
    EXPECT_FALSE(mPanel->mSmallFightSkills[0].has_value());
    EXPECT_FALSE(mPanel->mIcons[0]->Object()->ActiveSelf());
    EXPECT_THAT(Registry(), ElementsAre(Pair(4, 5001)));
}

TEST_F(SmallFight, RowsPastTheFifthNeverReachTheRollOrPartnerSlots) {
    const Shared<GameRecord> record =
        Bells({{5001, 1}, {5002, 1}, {5003, 1}, {5004, 1}, {5005, 1}, {5006, 1}, {5007, 1}});
    // Capturing starts before the scene is entered, so errors from the first fill count as well as
    // those from the later callbacks.
    LogCapture log;
    EnterSmallFight();
    EXPECT_EQ(mPanel->GetSkillIdByIndex(4), 5001) << "row 5 does not overwrite row 0's slot";
    // -1 means that the slot was never given a skill here, unlike the 0 of a bell slot that was
    // emptied.
    EXPECT_EQ(mPanel->GetSkillIdByIndex(5), -1);
    EXPECT_EQ(mPanel->mSmallFightSkills.Count(), 5);
    EXPECT_EQ(Registry().Count(), 5);

    for (const int row : {5, 6}) mPanel->on_record_add_row(std::string(kBells), row, 7);
    mPanel->on_record_single_grid(std::string(kBells), 6, 0);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(4), 5001);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(5), -1);
    EXPECT_EQ(mPanel->mSmallFightSkills.Count(), 5);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SmallFight, ARemovedRowLeavesTheRegistryAndTheRowsBelowMoveUp) {
    const Shared<GameRecord> record = Bells({{5001, 1}, {5002, 1}, {5003, 2}});
    EnterSmallFight();
    // This callback comes while the row is still in the record. It only clears slot 0; row 2 keeps
    // slot 1 until the deletion.
    mPanel->on_record_remove_row_before(std::string(kBells), 1);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 0);
    EXPECT_FALSE(mPanel->mIcons[0]->Object()->ActiveSelf());
    EXPECT_THAT(Registry(), ElementsAre(Pair(4, 5001), Pair(1, 5003)));

    // Once row 1 is deleted, the old row 2 takes its index, so the second callback moves 5003 from
    // slot 1 to slot 0 with its count of 2.
    record->DeleteRow(1);
    mPanel->on_record_remove_row(std::string(kBells), 1);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 5003);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(1), 0);
    EXPECT_EQ(CounterText(0), "2");
    EXPECT_THAT(Registry(), ElementsAre(Pair(4, 5001), Pair(0, 5003)));
}

}  // namespace
}  // namespace kage
