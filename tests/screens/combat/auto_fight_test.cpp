#include "combat/skill_component.h"
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine/flat_nav_mesh.h"
#include "support/game/recording_sender.h"
#include "support/game/table_files.h"
#include "ui/view_manager_stage.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/ifsm_state.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_control_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AutoFight : public WithViewManager<CombatScreenTest> {
protected:
    static constexpr int64_t kFirst = 1001, kSecond = 1002, kThird = 1003, kFourth = 1004;

    AutoFight() {
        for (const int64_t skill : {kFirst, kSecond, kThird, kFourth}) {
            Info(skill);
            Skill(skill, 1, "3", "10");
        }
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, kFirst, kSecond, kThird, kFourth, 0}});
        GiveRecord("automatic_combat_skills", 1, {{kFourth}, {kThird}, {kSecond}});
        mRole->DataObject->UpdateProperty("Mp", I64(60));
        Prop("HpRatio", 100);

        StagePanel("JoyStickPanel");
        mGui->CreateView("JoyStickPanel");
        mPanel = DynamicCast<JoyStickPanel>(mGui->GetView("JoyStickPanel").Get());

        mRole->ModelObject = mRole->Object();
        mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
        mRole->FSMComponent = mRole->Object()->AddComponent<FSMComponent>();
        mRole->FSMComponent->mState = IFSMState::CreateIFSMState("FSMSTATE_IDLE");
        mFight = mRole->Object()->AddComponent<AutoFightComponent>();
        mFight->UnitObject = mRole;
        mFight->Init();
        mRole->AutoFightComponent = mFight;
    }

    static void Skill(int64_t skill, int type, std::string kinds, std::string costs, float distance = 3) {
        const Shared<SkillInfo> row = MakeShared<SkillInfo>();
        row->mSkillType = static_cast<SkillType>(type);
        row->mConsumeTypeStr = std::move(kinds);
        row->mConsumeValueStr = std::move(costs);
        row->mAutoFightDistance = distance;
        SkillData::mSkillInfoDic[skill] = row;
    }
    Ref<NpcObject> Enemy(Vector3 at) {
        const Ref<NpcObject> enemy = Spawn<NpcObject>("Enemy");
        enemy->SetTransform(enemy->Object()->Transform());
        enemy->DataObject = MakeShared<GameSceneObj>();
        enemy->ModelObject = enemy->Object();
        enemy->SetPosition(at);
        return enemy;
    }
    // The decision frames of the component, each a tenth of a second.
    void Decide(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.1);
            mFight->OnUpdate();
        }
    }

    Ref<AutoFightComponent> mFight;
};

TEST_F(AutoFight, ThePriorityIsTheSlotOrderOverMarkedReadyAffordableSkills) {
    ASSERT_TRUE(mPanel);
    // Slot 0's skill is not marked; slot 1's is the first that qualifies, also for a script that asks before the
    // first decision.
    EXPECT_EQ(mFight->GetSuitableSkillId(), kSecond);
    mFight->SetAutoFight(true);
    mFight->OnUpdate();
    EXPECT_EQ(mFight->GetSuitableSkillId(), kSecond);
    EXPECT_EQ(mFight->ArrowSkillIndex(), 1);

    // A healing skill waits until more than 15 % of health is gone.
    Skill(kSecond, 3, "3", "10");
    Prop("HpRatio", 86);
    EXPECT_EQ(mFight->GetSuitableSkillId(), kThird);
    Prop("HpRatio", 85);
    EXPECT_EQ(mFight->GetSuitableSkillId(), kSecond);

    // Too dear, or with no cost that counts: never chosen.
    Skill(kSecond, 1, "3", "61");
    EXPECT_EQ(mFight->GetSuitableSkillId(), kThird);
    Skill(kThird, 1, "", "");
    EXPECT_EQ(mFight->GetSuitableSkillId(), kFourth);
    // A banned partner skill is passed over like any other.
    mPanel->mBanPartner1 = true;
    mPanel->mFormatSkillId1 = kFourth;
    EXPECT_EQ(mFight->GetSuitableSkillId(), 0);
}

TEST_F(AutoFight, OneCostMetIsEnoughAndAnUnknownSkillIsUnaffordable) {
    mFight->SetAutoFight(true);
    mFight->OnUpdate();
    Skill(kSecond, 1, "3,5", "50,100");
    EXPECT_TRUE(mFight->GetConsume(kSecond));
    Skill(kSecond, 1, "3,5", "70,100");
    EXPECT_FALSE(mFight->GetConsume(kSecond));
    // The cost scales with the skill's level on the combat screen.
    Skill(kSecond, 1, "3", "#Level*30");
    EXPECT_TRUE(mFight->GetConsume(kSecond));
    Prop("Crit", 2);
    Prop("CritDamage", 70);
    // Each placeholder reads its own property: 70 mana, not the failure value that every player can pay.
    Skill(kSecond, 1, "3", "@CritDamage");
    EXPECT_FALSE(mFight->GetConsume(kSecond));
    EXPECT_FALSE(mFight->GetConsume(999));
}

TEST_F(AutoFight, PartnerMarksReadTheFormationsRowAndAFormationOutsideTheRecordMarksNothing) {
    GiveRecord("automatic_combat_skills", 1, {{1}});
    GiveRecord("PartnerSkillColumnRecord", 3, {{0, 7001, 7002}});
    Prop("PartnerFormation", 0);
    EXPECT_FALSE(mFight->CheckSkillIsMark(7001));
    Prop("PartnerFormation", 1);
    EXPECT_TRUE(mFight->CheckSkillIsMark(7001));
    EXPECT_FALSE(mFight->CheckSkillIsMark(7002));
    Prop("PartnerFormation", 2);
    EXPECT_FALSE(mFight->CheckSkillIsMark(7001));
}

TEST_F(AutoFight, SwitchingOnTellsTheServerOnceAndASecondSwitchOnlyAnnouncesIt) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    const Shared<List<Any>> on = RecordEvents(ClientEventDefine::AutoFight_True);
    const Shared<List<Any>> broken = RecordEvents(ClientEventDefine::BreakProgress);
    mFight->SetAutoFight(true);
    EXPECT_TRUE(mFight->AutoFight());
    EXPECT_EQ(on->Count(), 1);
    EXPECT_EQ(broken->Count(), 1);
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("405 1"));
    mFight->SetAutoFight(true);
    EXPECT_EQ(on->Count(), 2);
    EXPECT_EQ(broken->Count(), 1);
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
    mFight->SetAutoFight(false);
    EXPECT_FALSE(mFight->AutoFight());
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("405 0"));
}

TEST_F(AutoFight, ATargetInRangeGetsTheChosenSlotCastAndTheNextDecisionWaits) {
    const Shared<List<Any>> casts = RecordEvents(ClientEventDefine::AutoFight_Skill);
    const Ref<NpcObject> enemy = Enemy({2, 0, 0});
    mRole->mLockTarget = enemy;
    mFight->SetAutoFight(true);
    // The locked enemy is in the skill's 3 m: slot 1 is cast at once, and the next ten decisions only count.
    Decide(1);
    ASSERT_EQ(casts->Count(), 1);
    EXPECT_EQ(casts->Get(0).TryAs<int>(), 1);
    Decide(10);
    EXPECT_EQ(casts->Count(), 1);
    Decide(1);
    EXPECT_EQ(casts->Count(), 2);

    // A new combat screen after a scene switch is found again.
    mGui->DestroyView("JoyStickPanel");
    Step(2);
    mGui->CreateView("JoyStickPanel");
    Decide(12);
    EXPECT_GT(casts->Count(), 2);
}

TEST_F(AutoFight, APartnerPressHoldsTheDecisionsAsLongAsItsOwnSkillAsks) {
    const Shared<List<Any>> casts = RecordEvents(ClientEventDefine::AutoFight_Skill);
    mRole->mLockTarget = Enemy({2, 0, 0});
    mFight->SetAutoFight(true);
    // The roll and the two partner skills each ask for a wait of their own.
    for (const auto& [skill, wait] : {std::pair{kRoll, 2}, std::pair{int64_t{7001}, 3}, std::pair{int64_t{7002}, 30}}) {
        Skill(skill, 1, "3", "10");
        SkillData::mSkillInfoDic[skill]->mAutoFightWait = wait;
    }
    mPanel->mFormatSkillId1 = 7001;
    mPanel->mFormatSkillId2 = 7002;
    mPanel->mSkillIds.Set(6, 7001);
    mPanel->mSkillIds.Set(7, 7002);
    mPanel->OnUpSkill8();
    ASSERT_EQ(mPanel->mSelectSkill, 8);
    Decide(30);
    EXPECT_EQ(casts->Count(), 0);
    Decide(1);
    EXPECT_EQ(casts->Count(), 1);
}

TEST_F(AutoFight, HoldingTheJoystickHoldsEveryDecision) {
    const Shared<List<Any>> casts = RecordEvents(ClientEventDefine::AutoFight_Skill);
    mRole->mLockTarget = Enemy({2, 0, 0});
    mFight->SetAutoFight(true);
    const Ref<RoleControlManager> control = Spawn<RoleControlManager>();
    control->mIsPress = true;
    Decide(20);
    EXPECT_EQ(casts->Count(), 0);
    // Released, it waits the joystick's 15 frames.
    control->mIsPress = false;
    Decide(15);
    EXPECT_EQ(casts->Count(), 0);
    Decide(1);
    EXPECT_EQ(casts->Count(), 1);
}

TEST_F(AutoFight, AWaypointWalkThatBreaksOffAddsItsListenersOnlyOnce) {
    SpawnFlatNavMesh(60);
    mLaunch->AddComponent<NavMeshDataManager>();
    const Ref<MoveComponent> mover = mRole->Object()->AddComponent<MoveComponent>();
    mover->UnitObject = mRole;
    mover->Initialize();
    mRole->MoveComponent = mover;
    mFight->mAutoPathList = {{20, 0, 0}, {20, 0, 20}};

    // The mover keeps listeners of its own.
    const int ends = mover->pathEndListener.Count(), breaks = mover->breakPathListener.Count();
    for (int walk = 1; walk <= 3; ++walk) {
        mFight->CheckIndexAndAutoPath();
        EXPECT_EQ(mover->pathEndListener.Count(), ends + 1) << walk;
        EXPECT_EQ(mover->breakPathListener.Count(), breaks + 1) << walk;
        // Broken off: no path end, so nothing takes the listeners away.
        mRole->StopAutoMove(false, false);
    }
}

TEST(AutoFightRadius, EveryModeWithoutASettingSearchesFifteenMetres) {
    EXPECT_FLOAT_EQ(AutoFightComponent::GetSearchRadius(1), 15);
    EXPECT_FLOAT_EQ(AutoFightComponent::GetSearchRadiusByEnum(7), 15);
}

}  // namespace
}  // namespace kage
