/*
 * Exercises what an NPC shows beside its model: the lock-on marker, the seal stages, the charge
 * flag and a convoy's running effect. The fixture puts one config row and the seal id list into
 * static tables, then spawns NPCs that read them. For the server-driven features a test writes a
 * property into the NPC's data object and calls the matching handler itself; the marker is driven
 * through client events instead. The tables must be filled before an NPC is made and emptied
 * afterwards, since they outlive the fixture.
 */
#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/resources_define.h"
#include "support/game/app_test.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

constexpr int64_t kConfig = 7001;

class NpcMarks : public AppTest {
protected:
    NpcMarks() {
        mRow->ID = kConfig;
        mRow->CanBeLocked = true;
        mRow->LockScale = 2;
        mRow->LockOffset = 0.5f;
        mRow->WarSealType = 2;
        mRow->WarSealMaxNum = 10;
        // The table shares this row with the fixture, so a test can still change a field through
        // mRow before it makes its NPC.
        NpcData::mNpcDic.Set(kConfig, mRow);
        GameData::mGameDataDic.Set("SealBoosData", "11,12,13");
    }
    ~NpcMarks() override {
        NpcData::mNpcDic.Clear();
        GameData::mGameDataDic.Remove("SealBoosData");
    }

    // The data object and its script are in place before the config id is set.
    template <class Kind = NpcObject>
    Ref<Kind> Npc(std::string script) {
        const Ref<Kind> npc = Spawn<Kind>("Holder");
        npc->SetTransform(npc->Object()->Transform());
        npc->DataObject = ServerObject();
        SetString(*npc->DataObject, "Script", std::move(script));
        npc->SetConfigId(kConfig);
        return npc;
    }
    // Must run before SetTargetEffect, which finds the marker in the pool under its full resource
    // path.
    void PoolMarker() {
        const Ref<SceneObject> marker = SceneObject::Create(ResourcesDefine::mHighRes + "Prefab/Effect/Common/target");
        mPool->AddPool(marker, false);
    }
    // The handler is given null, so the points it acts on come from the data object.
    void Seal(const Ref<NpcObject>& npc, int points) {
        SetInt64(*npc->DataObject, "WorldWarSealPoints", points);
        npc->OnNpcSealPointsChange(nullptr);
    }
    static List<bool> Played(const Ref<NpcObject>& npc) {
        List<bool> played;
        for (const auto& stage : npc->mSealData) played.Add(stage.sealEffectState);
        return played;
    }

    Shared<NpcItem> mRow = MakeShared<NpcItem>();
    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
};

TEST_F(NpcMarks, TheMarkerShowsOnlyWhileThisNpcIsLockedAndMayShow) {
    PoolMarker();
    const Ref<NpcObject> npc = Npc("NormalNpc");
    npc->SetTargetEffect();
    const Ref<SceneObject> marker = npc->TargetEffect();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Transform()->Parent(), npc->Transform());
    // LockScale 2 becomes a uniform scale, and LockOffset 0.5 becomes a purely vertical offset.
    EXPECT_EQ(marker->Transform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(npc->TargetOffset(), Vector3(0, 0.5f, 0));
    EXPECT_FALSE(marker->ActiveSelf());

    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(npc->Ident));
    EXPECT_TRUE(marker->ActiveSelf());
    // Locking another unit is what hides this NPC's marker; no separate unlock event is sent.
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(ObjID(9, 9)));
    EXPECT_FALSE(marker->ActiveSelf());
    npc->SetTargetEffectShow(false);
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(npc->Ident));
    EXPECT_FALSE(marker->ActiveSelf());
    npc->SetTargetEffectShow(true);
    const Ref<CameraManager> camera = mLaunch->AddComponent<CameraManager>();
    // Showing is allowed again here, so the running camera animation alone keeps the marker
    // hidden.
    camera->SetIsCameraAnimation(true);
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(npc->Ident));
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(NpcMarks, AnEventNpcThatCannotBeLockedGetsNoMarker) {
    mRow->CanBeLocked = false;
    PoolMarker();
    const Ref<NpcObject> npc = Npc("EventNpc");
    npc->SetTargetEffect();
    EXPECT_FALSE(npc->TargetEffect());
}

TEST_F(NpcMarks, SealStagesPlayOnceEachAtAThirdTwoThirdsAndTheMost) {
    const Ref<NpcObject> npc = Npc("WorldWarBattleNpc");
    // With a most of 10 the thirds are 3.33 and 6.67, yet 3 and 6 points are enough below: the
    // thresholds round down. Two points are still short of the first.
    Seal(npc, 2);
    EXPECT_THAT(Played(npc), testing::ElementsAre(false, false, false));
    Seal(npc, 3);
    EXPECT_THAT(Played(npc), testing::ElementsAre(true, false, false));
    Seal(npc, 6);
    EXPECT_THAT(Played(npc), testing::ElementsAre(true, true, false));
    Seal(npc, 10);
    EXPECT_THAT(Played(npc), testing::ElementsAre(true, true, true));

    // A jump straight to the most plays one stage a change.
    const Ref<NpcObject> jump = Npc("WorldWarBattleNpc");
    Seal(jump, 10);
    EXPECT_THAT(Played(jump), testing::ElementsAre(true, false, false));
    // The points are the same as before, but the stage still advances: progress goes by calls of
    // the handler, not by a difference in value.
    Seal(jump, 10);
    EXPECT_THAT(Played(jump), testing::ElementsAre(true, true, false));

    // Fewer than three ids turn the stages off.
    GameData::mGameDataDic.Set("SealBoosData", "11,12");
    const Ref<NpcObject> few = Npc("WorldWarBattleNpc");
    Seal(few, 10);
    // The list has one entry per configured id, so two ids give two entries, and neither plays
    // even at the most.
    EXPECT_THAT(Played(few), testing::ElementsAre(false, false));
}

TEST_F(NpcMarks, TheChargeStatusFollowsItsProperty) {
    const Ref<NpcObject> npc = Npc("WorldWarBattleNpc");
    SetInt(*npc->DataObject, "WorldWarChargeStatus", 1);
    npc->WorldChargeStatus(nullptr);
    EXPECT_TRUE(npc->mChargeStatus);
    SetInt(*npc->DataObject, "WorldWarChargeStatus", 2);
    npc->WorldChargeStatus(nullptr);
    EXPECT_FALSE(npc->mChargeStatus);
}

TEST_F(NpcMarks, TheConvoysFastRunEffectShowsAboveARideRatioOfOneAndGoesBackToThePoolWithIt) {
    const Ref<NpcObject> convoy = Npc("ConvoyNpc");
    const Ref<SceneObject> effect = SceneObject::Create("E_10810044_fastrun");
    // Stands in for the end of the effect's load. No ride ratio has been set yet, so the effect
    // starts hidden.
    convoy->OnConvoyFastRunEffectComplete(effect);
    EXPECT_FALSE(effect->ActiveSelf());
    SetFloat(*convoy->DataObject, "ConvoyWERideRatio", 1.5f);
    convoy->OnConvoyWERideRatioChange("ConvoyWERideRatio");
    EXPECT_TRUE(effect->ActiveSelf());
    // Exactly 1 hides the effect, so the comparison is strict.
    SetFloat(*convoy->DataObject, "ConvoyWERideRatio", 1);
    convoy->OnConvoyWERideRatioChange("ConvoyWERideRatio");
    EXPECT_FALSE(effect->ActiveSelf());

    convoy->DestroyObject();
    EXPECT_FALSE(convoy->ConvoyLordFastRunEffect);
    EXPECT_TRUE(mPool->InPool("E_10810044_fastrun")) << "a looping effect left behind would stay where the convoy was";
}

}  // namespace
}  // namespace kage
