/*
 * Checks how a player's unit turns property changes, game data and scene state into events, fields
 * and answers. The fixture gives each role the same data object, which tests write either silently
 * or together with a change notice, and the results are read from recorded events or from the role
 * itself. Tuning and scene lists come from a static dictionary that tests fill before calling the
 * code that reads it. Whatever a role should see at creation has to be set before it is made.
 */
#include "unit/player/role_object.h"

#include "common/client_event_define.h"
#include "config/core/game_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_client.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "support/game/app_test.h"
#include "unit/registry/bind_prop_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

class RoleObjectTest : public AppTest {
protected:
    // Bindings are static, so they are cleared here to keep a role of one test from being called
    // in another.
    ~RoleObjectTest() override { BindPropManager::Clear(); }

    void Set(std::string_view name, int value) { mData->UpdateProperty(name, Var(VarType::Int, value)); }
    // The notice carries just the property's name, so the value must be stored first for the
    // handler to read the new one.
    void Change(std::string_view name, int value) {
        Set(name, value);
        mRole->OnObjectPropertyChange(std::string(name));
    }
    // Gives the role its transform, data and id but does not run CreateObject; a test that wants
    // the creation events calls that itself.
    Ref<RoleObject> MakeRole() {
        const Ref<RoleObject> role = Spawn<RoleObject>("Role");
        role->SetTransform(role->Object()->Transform());
        role->DataObject = mData;
        role->Ident = {1, 1};
        return role;
    }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    const Shared<GameSceneObj> mData = MakeShared<GameSceneObj>();
    Ref<RoleObject> mRole;
};

TEST_F(RoleObjectTest, ItsOwnPropertiesBecomeEvents) {
    Set("Level", 3);
    // The recorders start before CreateObject so that events raised during creation are counted
    // too: none for the level, one for tasks.
    const auto levels = RecordEvents(Events::AppTrack_LevelUp);
    const auto tasks = RecordEvents(Events::TaskChanged);
    const auto hurt = RecordEvents(Events::Role_BeHurt);
    const auto charge = RecordEvents(Events::Role_SkillChargeNum);
    mRole = MakeRole();
    mRole->CreateObject();
    EXPECT_TRUE(mRole->IsRole);
    EXPECT_TRUE(levels->IsEmpty());
    EXPECT_EQ(tasks->Count(), 1);
    EXPECT_FALSE(mRole->mFirstLevelChange);

    // Two level changes give one event, and it carries 4: the first change after creation is
    // reported and the second is not.
    Change("Level", 4);
    Change("Level", 5);
    ASSERT_EQ(levels->Count(), 1);
    EXPECT_EQ((*levels)[0].As<int>(), 4);

    // State 1 raises no hurt event, while 3 raises one that carries true.
    Change("BeAttackState", 1);
    EXPECT_TRUE(hurt->IsEmpty());
    Change("BeAttackState", 3);
    ASSERT_EQ(hurt->Count(), 1);
    EXPECT_TRUE((*hurt)[0].As<bool>());

    // Earlier steps may already have raised this event, so it is counted from here. A change of
    // MaxCharge reports the current Charge, 2, and not the new maximum of 9.
    const int before = charge->Count();
    Set("Charge", 2);
    Change("MaxCharge", 9);
    ASSERT_EQ(charge->Count(), before + 1);
    EXPECT_EQ(charge->Last().As<int>(), 2);

    Change("GroupID", 12);
    EXPECT_EQ(mRole->mGroupID, 12);
    Set("TeamFollowRGUID", 0);
    Change("TeamFollowRGUID", 0);
    EXPECT_EQ(mRole->CaptainID(), 0);
}

TEST_F(RoleObjectTest, TheShadowCircleShrinksAndFadesWithHeight) {
    struct Case {
        float height, scale, alpha255;
    };
    // Scale falls by 0.1 per unit of height from 3, so 2.2 gives 2.78, and it is not clamped: 31
    // gives -0.1. Alpha holds at 105 up to 2.2 and then loses 30 per unit, so 4 gives 105 - 1.8 *
    // 30 = 51.
    for (const Case& c : {Case{0, 3, 105}, Case{2.2f, 2.78f, 105}, Case{4, 2.6f, 51}, Case{31, -0.1f, 0}}) {
        const ShadowCircleLook look = ShadowCircleAt(c.height);
        EXPECT_NEAR(look.scale, c.scale, 1e-4) << c.height;
        if (c.height < 30) {
            EXPECT_NEAR(look.alpha * 255, c.alpha255, 1e-3) << c.height;
        }
    }
}

TEST_F(RoleObjectTest, TheMiniMapCellTruncatesTowardZeroAndTheLookAtFallsBack) {
    mRole = MakeRole();
    // Truncation takes -0.7 to 0, where rounding down would give -1; 12.9 becomes 12 either way.
    mRole->SetPosition({-0.7f, 0, 12.9f});
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        mRole->OnUpdate();
    }
    EXPECT_EQ(mRole->MiniPositionX(), 0);
    EXPECT_EQ(mRole->MiniPositionZ(), 12);

    const Ref<SceneTransform> target = SceneObject::Create("Target")->Transform();
    mRole->ChangeLookAt(target);
    EXPECT_EQ(mRole->LookAtPoint, target);
    // The bool overload drops the given target and goes back to the role's own look point.
    mRole->ChangeLookAt(true);
    EXPECT_EQ(mRole->LookAtPoint, mRole->RealLookPoint());
}

TEST_F(RoleObjectTest, TheModelsTuningComesFromTheGameDataWithItsFallbacks) {
    mRole = MakeRole();
    // A stored 0 counts as unset and gives 0.3; a missing key and the unreadable "x" both give 0.1
    // for the lift.
    GameData::mGameDataDic.Set("RotateLerp_10010001", "0");
    GameData::mGameDataDic.Set("RotateLerp_10020001", "0.25");
    GameData::mGameDataDic.Set("RotateLiftLerp_10020001", "x");
    GameData::mGameDataDic.Set("AtkUpTime_10020001", "0.4");
    mRole->SetRotateLerpData("10010001");
    EXPECT_FLOAT_EQ(mRole->mRotateLerp, 0.3f);
    EXPECT_FLOAT_EQ(mRole->mRotateLiftLerp, 0.1f);
    mRole->SetRotateLerpData("10020001");
    EXPECT_FLOAT_EQ(mRole->mRotateLerp, 0.25f);
    EXPECT_FLOAT_EQ(mRole->mRotateLiftLerp, 0.1f);
    // The attack time has no fixed fallback: a model without an entry keeps the value already
    // there, here 1.
    mRole->mAtkUpTime = 1;
    mRole->SetAtkUpTimeData("10010001");
    EXPECT_FLOAT_EQ(mRole->mAtkUpTime, 1);
    mRole->SetAtkUpTimeData("10020001");
    EXPECT_FLOAT_EQ(mRole->mAtkUpTime, 0.4f);

    // Seven ids are too few, so the whole list is refused and no id is taken from it.
    GameData::mGameDataDic.Set("LadyBasicSkill", "1,2,3,4,5,6,7");
    mRole->BindModelSkill("10020001");
    EXPECT_EQ(mRole->mAttackId, 0);
    GameData::mGameDataDic.Set("LadyBasicSkill", "11,12,13,14,15,16,17,18,19");
    mRole->BindModelSkill("10020001");
    EXPECT_EQ(mRole->mAttackId, 11);
    EXPECT_EQ(mRole->mRollId, 12);
    EXPECT_EQ(mRole->mStuntId, 13);
    EXPECT_EQ(mRole->mDashId, 14);
    EXPECT_EQ(mRole->mRollBackId, 15);
    EXPECT_EQ(mRole->mArtifactId, 18);
    // An unknown model leaves the ids of the last bound one in place.
    mRole->BindModelSkill("99");
    EXPECT_EQ(mRole->mAttackId, 11);
    // Entries six and seven are the two anger skills. The genre is read at each call, so a silent
    // Set is enough to switch from 16 to 17.
    Set("SkillGenre", 1);
    EXPECT_EQ(mRole->GetAngerId(), 16);
    Set("SkillGenre", 2);
    EXPECT_EQ(mRole->GetAngerId(), 17);
}

TEST_F(RoleObjectTest, OnlyTheListedSceneModesAskBeforeLeaving) {
    const Shared<GameClient> client = MakeShared<GameClient>();
    client->CreateScene();
    mLaunch->AddComponent<NetManager>()->GameClient = client;
    const auto sceneType = [&client](int type) {
        client->GetCurrentScene()->UpdateProperty("SceneType", Var(VarType::Int, type));
    };

    // Without a list nothing asks, not even a scene whose type reads as 0.
    GameData::mGameDataDic.Remove("LeaveSceneTip");
    mRole = MakeRole();
    EXPECT_FALSE(mRole->ManulSwitchScenePrompt());

    GameData::mGameDataDic.Set("LeaveSceneTip", "12, 30,");
    // A fresh role is made once the list exists, so nothing from the one made without a list
    // carries over.
    mRole = MakeRole();
    mRole->mFollowGuid = 0;
    sceneType(30);
    EXPECT_TRUE(mRole->ManulSwitchScenePrompt());
    // The second prompt needs both a listed scene and a non-zero follow id: scene 30 with id 0
    // fails, with 7 it passes, and scene 13 with 7 fails.
    EXPECT_FALSE(mRole->NeedShowPrompt());
    mRole->mFollowGuid = 7;
    EXPECT_TRUE(mRole->NeedShowPrompt());
    // The list ends in a comma; the empty entry after it must not read as 0 and match this scene
    // type.
    sceneType(0);
    EXPECT_FALSE(mRole->ManulSwitchScenePrompt());
    sceneType(13);
    EXPECT_FALSE(mRole->NeedShowPrompt());
    GameData::mGameDataDic.Remove("LeaveSceneTip");
}

}  // namespace
}  // namespace kage
