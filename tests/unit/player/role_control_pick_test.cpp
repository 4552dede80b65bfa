// A tap on the scene: which unit it picks and what it raises, the lock frames after a shown player, and the grass.
#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "scene/switch_scene_manager.h"
#include "unit/npc/simple_npc_kinds.h"
#include "unit/player/role_control_manager.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using Events = ClientEventDefine;
using Units = UnitObjectManager;

class Picking : public RegistryTest {
protected:
    Picking() {
        Screen::SetDisplaySize(400, 300);
        ArriveOwn();
        mCamera->Object()->SetTag("MainCamera");
        InputFeed::Hover({200, 150});
    }
    ~Picking() override { SwitchSceneManager::sCurrentMode = SceneMode::None; }

    // A unit straight ahead of the camera at `distance`, with a body that a tap can hit.
    Ref<IUnitObject> Ahead(uint32_t n, int type, std::string_view script, float distance, std::string tag) {
        Object(Id(n), type, script);
        Arrive(Id(n));
        mUnits->AddObj(Id(n));
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(Id(n));
        unit->SetPosition({0, 0, distance});
        const Ref<SceneObject> body = SceneObject::Create("Body", unit->Object()->Transform());
        body->Transform()->SetLocalPosition({});
        body->SetTag(std::move(tag));
        body->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        return unit;
    }
    void Tap() {
        Step();
        mControl->RayCastUnit();
    }

    Ref<RoleControlManager> mControl = mLaunch->AddComponent<RoleControlManager>();
    Ref<Camera> mCamera = Spawn<Camera>("Camera");
    Shared<List<Any>> mClicks = RecordEvents(Events::ClickNpc);
    Shared<List<Any>> mGathers = RecordEvents(Events::ClickFoodNpc);
    Shared<List<Any>> mShown = RecordEvents(Events::ShowOtherPlayerInfo);
    Shared<List<Any>> mLocks = RecordEvents(Events::MainPanel_LockTarget);
};

TEST_F(Picking, TheNearestListedNpcWinsOverOthersAndOverPlayers) {
    const Ref<IUnitObject> near = Ahead(2, Units::UnitObjectType_Npc, "FunctionNpc", 10, "NPC");
    Ahead(3, Units::UnitObjectType_Npc, "GeneralNpc", 20, "NPC");
    Ahead(4, Units::UnitObjectType_Player, "", 15, "Player");
    Tap();
    ASSERT_EQ(mClicks->Count(), 1);
    EXPECT_EQ((*mClicks)[0].As<Ref<IUnitObject>>(), near);
    EXPECT_EQ(mControl->mRayNpc, (List<ObjID>{Id(2)}));
    EXPECT_EQ(mControl->mRayTotal, (List<ObjID>{Id(2), Id(4)}));
    EXPECT_EQ(mShown->Count(), 0);
}

// A tap pressed on a villager while the camera swings on, as a follow turning after the player does, a few degrees a
// frame on a slow client: at the release the ray passes beside him, and the tap picks him by the ray as it ran at the
// press, what the player saw and touched. A tap whose release meets a unit picks that one; one that met nobody at
// either end picks nobody, and the press is used once.
TEST_F(Picking, ATapPressedOnAVillagerPicksHimThoughTheCameraSwungOnBeforeTheRelease) {
    const Ref<IUnitObject> villager = Ahead(2, Units::UnitObjectType_Npc, "FunctionNpc", 10, "NPC");
    const auto swing = [&](float degrees) {
        mCamera->Transform()->SetRotation(Quaternion::Euler(0, degrees, 0));
        Step();
    };
    Step();
    mControl->TapPressed();
    swing(30);
    mControl->RayCastUnit();
    ASSERT_EQ(mClicks->Count(), 1) << "the tap lost the villager that it was pressed on";
    EXPECT_EQ((*mClicks)[0].As<Ref<IUnitObject>>(), villager);

    swing(30);
    mControl->RayCastUnit();
    EXPECT_EQ(mClicks->Count(), 1) << "a release that meets nobody picked by an old press";

    mControl->TapPressed();
    swing(0);
    mControl->RayCastUnit();
    EXPECT_EQ(mClicks->Count(), 2) << "a tap pressed beside him and released on him";
}

// A tap that meets only the sphere of a villager's body, a child of his tagged model, beside the thin capsule of the
// model itself (an arm, or the edge of a walker's drawn body), picks him; an untagged object's child is no unit.
TEST_F(Picking, ATapOnTheSphereOfAVillagersBodyPicksHim) {
    const Ref<IUnitObject> villager = Ahead(2, Units::UnitObjectType_Npc, "FunctionNpc", 10, "NPC");
    const Ref<SceneTransform> model = villager->Object()->Transform()->Find("Body");
    model->Object()->GetComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    model->SetLocalPosition({0.5f, 0, 0});
    const Ref<SceneObject> sphere = SceneObject::Create("CollisionSphere", model);
    sphere->Transform()->SetLocalPosition({-0.5f, 0, 0});
    sphere->AddComponent<SphereCollider>()->SetRadius(0.6f);
    Tap();
    ASSERT_EQ(mClicks->Count(), 1) << "the tap on the body's sphere picked nobody";
    EXPECT_EQ((*mClicks)[0].As<Ref<IUnitObject>>(), villager);

    model->Object()->SetTag("Untagged");
    Tap();
    EXPECT_EQ(mClicks->Count(), 1) << "a sphere under an untagged object picked";
}

TEST_F(Picking, AGatherNpcRaisesItsOwnClickAndAClientCopyIsNotPicked) {
    const Ref<IUnitObject> copy = Ahead(5, Units::UnitObjectType_Npc, "FunctionNpc", 8, "NPC");
    copy->IsCopy = true;
    const Ref<IUnitObject> food = Ahead(2, Units::UnitObjectType_Npc, "FoodNpc", 10, "NPC");
    ASSERT_TRUE(food.As<GatherNpcObject>());
    Tap();
    EXPECT_EQ(mGathers->Count(), 1);
    EXPECT_EQ(mClicks->Count(), 0);
    EXPECT_EQ(mControl->mRayNpc, (List<ObjID>{Id(2)}));
}

TEST_F(Picking, ASinglePlayerIsShownAndTheLockFramesComeBackOnce) {
    Ahead(4, Units::UnitObjectType_Player, "", 10, "Player");
    Tap();
    ASSERT_EQ(mShown->Count(), 1);
    EXPECT_EQ((*mShown)[0].As<ObjID>(), Id(4));
    EXPECT_EQ(mControl->mShowOtherPlayerID, Id(4));

    mUnits->mRoleObject->mLockTarget = Ahead(2, Units::UnitObjectType_Npc, "FunctionNpc", 30, "NPC");
    mUnits->mRoleObject->mLockTargetIdent = Id(2);
    mControl->CheckOtherPlayerInfo();
    mControl->CheckOtherPlayerInfo();
    EXPECT_EQ(mLocks->Count(), 1);
    EXPECT_TRUE(mControl->mShowOtherPlayerID.IsNull());
}

TEST_F(Picking, NothingIsPickedInTheSmallBattleScenes) {
    Ahead(2, Units::UnitObjectType_Npc, "FunctionNpc", 10, "NPC");
    for (const SceneMode mode : {SceneMode::SmallBattPre, SceneMode::SmallBattReal}) {
        SwitchSceneManager::sCurrentMode = mode;
        Tap();
    }
    EXPECT_EQ(mClicks->Count(), 0);
    EXPECT_TRUE(mControl->mRayTotal.Count() == 0);
}

TEST_F(Picking, TheGrassBendsWithinASecondOfRunningAndRisesInFive) {
    mControl->mRole = mUnits->mRoleObject;
    mControl->mRole->SetIsMoving(true);
    for (int frame = 0; frame < 30; ++frame) Step(1, 0.1), mControl->Update_InteractiveGrass();
    EXPECT_FLOAT_EQ(mControl->influence_interactiveGrass, 0.5f);
    mControl->mRole->SetIsMoving(false);
    for (int frame = 0; frame < 25; ++frame) Step(1, 0.1), mControl->Update_InteractiveGrass();
    EXPECT_NEAR(mControl->influence_interactiveGrass, 0.25f, 1e-4);
    EXPECT_NE(mControl->playerWPosPropId_interactiveGrass, -1);
}

}  // namespace
}  // namespace kage
