#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "config/combat/change_role_data.h"
#include "config/core/game_data.h"
#include "game_tools/game_tools.h"

namespace kage {
namespace {

using testing::ElementsAre;

class Forms : public CombatScreenTest {
protected:
    Forms() {
        for (const int64_t skill : {1001, 1002, 1003, 1004, 101, 102, 103, 104, 9001, 9002, 8001, 8002}) Info(skill);
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        GiveRecord("PartnerSkillColumnRecord", 3, {{0, 7001, 7002}});
        Prop("PartnerFormation", 1);
        mThrow = Place<TouchButton>("RB/RB/ThrowBtn");
        mThrow->Object()->AddComponent<Image>();
        Open();
    }
    ~Forms() override {
        GameData::mGameDataDic.Remove("QueltoCureSkillId");
        GameData::mGameDataDic.Remove("GetOffTheCar");
    }

    static Shared<ChangeRoleData> Form(std::string skills, int64_t startedBy = 0) {
        const Shared<ChangeRoleData> form = MakeShared<ChangeRoleData>();
        form->Skills = std::move(skills);
        form->ChangeSkillId = startedBy;
        form->Attack01 = 9001;
        return form;
    }
    void Enter(const Shared<ChangeRoleData>& form) {
        mEvents->DispatchEvent(ClientEventDefine::Role_ChangeResource, Any(form));
    }

    Ref<TouchButton> mThrow;
};

TEST_F(Forms, AFormFillsTheMainSlotsFromEntriesSevenToTenAndItsEndRestoresThem) {
    Enter(Form("1,2,3,4,5,6,7,101,102,103,104,8", 7002));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(mPanel->GetSkillIdByIndex(slot), 101 + slot) << slot;
    EXPECT_EQ(mRole->mAttackId, 9001);
    EXPECT_TRUE(mPanel->mIsChangeRole);
    EXPECT_EQ(mPanel->mSelectSkill, 8);
    EXPECT_THAT(mPanel->mAutoFightSkillIds, ElementsAre(7001, 7002, 101, 102, 103, 104));

    // A second form keeps the partner button recorded by the first.
    Enter(Form("1,2,3,4,5,6,7,101,102,103,104", 7001));
    EXPECT_EQ(mPanel->mSelectSkill, 8);

    Enter(nullptr);
    EXPECT_FALSE(mPanel->mIsChangeRole);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 1001);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(3), 1004);
}

// The button outside a form is the one the screen's template shows. A new model with no form, as a change of garb
// makes, leaves it; only the end of a form puts it away, and it stays away until a form shows it again.
TEST_F(Forms, OnlyTheEndOfAFormPutsTheResumeButtonAway) {
    const auto shown = [&] { return GameTools::SelfSafeActive(mPanel->mSkillResume->Object()); };
    ASSERT_TRUE(shown());
    Enter(nullptr);
    EXPECT_TRUE(shown());
    mEvents->DispatchEvent(ClientEventDefine::CreateRole_ChangeResource, Any(std::string()));
    Step(30);
    EXPECT_TRUE(shown());

    Enter(Form("1,2,3,4,5,6,7,101,102,103,104,8"));
    Enter(nullptr);
    EXPECT_FALSE(shown());
    Enter(nullptr);
    EXPECT_FALSE(shown());
}

TEST_F(Forms, AShortSkillListLeavesTheMissingSkillsEmpty) {
    Enter(Form("1,2,3,4,5,6,7,101,x"));
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 101);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(1), 0) << "not a number";
    EXPECT_EQ(mPanel->GetSkillIdByIndex(2), 0);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(3), 0);

    // A skill the tables do not know keeps its slot and shows as an empty one.
    Enter(Form("1,2,3,4,5,6,7,101,4242"));
    EXPECT_EQ(mPanel->GetSkillIdByIndex(1), 4242);
    EXPECT_FALSE(mPanel->mIcons[1]->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mBlanks[1]->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mIcons[0]->Object()->ActiveSelf());

    // A form without skills keeps the main slots it had.
    Enter(Form(""));
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 101);
}

TEST_F(Forms, TheThrowButtonFollowsTheCarriedThrowAndPuttingItDownBringsTheAttackBack) {
    mPanel->SetSpecialSkill(true, SpecialSkillType::ThrowSkill, 8001);
    EXPECT_TRUE(mThrow->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mAttack->Object()->ActiveSelf());
    EXPECT_EQ(mPanel->mSpecialSkillId, 8001);

    // Another throwable of the same kind brings its own throw.
    mPanel->SetSpecialSkill(true, SpecialSkillType::ThrowSkill, 8002);
    EXPECT_EQ(mPanel->mSpecialSkillId, 8002);
    // A throw the tables do not know changes nothing.
    mPanel->SetSpecialSkill(true, SpecialSkillType::ThrowSkill, 4242);
    EXPECT_EQ(mPanel->mSpecialSkillId, 8002);

    mPanel->CarryObjOperate();
    EXPECT_EQ(mPanel->mSpecialSkillId, 0);
    EXPECT_EQ(mPanel->mSpecialSkillType, SpecialSkillType::None);
    EXPECT_TRUE(mPanel->mAttack->Object()->ActiveSelf());
    EXPECT_FALSE(mThrow->Object()->ActiveSelf());
}

TEST_F(Forms, TheSquadSlotShowsTheSkillOfTheSquadRole) {
    GameData::mGameDataDic.Set("QueltoCureSkillId", "9002");
    for (const auto& [squad, shown] : {std::pair{2, true}, std::pair{0, false}}) {
        Prop("WorldWarSquadType", squad);
        mPanel->WorldWarSquadTypeChange(nullptr);
        EXPECT_EQ(RootShown(12), shown) << squad;
        EXPECT_EQ(mPanel->GetSkillIdByIndex(12), 9002) << squad;
    }
    // Without its setting the squad role leaves the slot as it was.
    Prop("WorldWarSquadType", 1);
    mPanel->WorldWarSquadTypeChange(nullptr);
    EXPECT_FALSE(RootShown(12));
}

TEST_F(Forms, TheGetOffListIsReadAsWholeNumbers) {
    EXPECT_FALSE(mPanel->CheckGetOffCarrier(31));
    GameData::mGameDataDic.Set("GetOffTheCar", "31, 32,x");
    EXPECT_TRUE(mPanel->CheckGetOffCarrier(31));
    EXPECT_TRUE(mPanel->CheckGetOffCarrier(32));
    EXPECT_FALSE(mPanel->CheckGetOffCarrier(3));
}

}  // namespace
}  // namespace kage
