/*
 * Carries an NPC unit from creation to teardown. CreateObject turns the server object's properties
 * into flags and registers handlers, InstantiateComplete does the setup that needs a model,
 * OnUpdate does the frame work, and DestroyObject gives back what was taken. Flags set when
 * listeners are added tell RemoveListeners what to undo. Two cell lists hand blocked walkable
 * cells from tick to tick, and the shadow disc comes from the pool or a load, both ending in
 * OnShadowDisc.
 */
#include "unit/npc/npc_object.h"

#include "base/log.h"
#include "base/numbers.h"
#include "camera/camera_manager.h"
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "config/world/quest_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "net/model/record_system.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/hud/hud_pool.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/internal/unit_model_tools.h"
#include "unit/npc/npc_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kShadowPath = "Prefab/CharacterBg/CircleShadow";
// The member records of the world-war units' seals and charges.
constexpr std::string_view kWorldWarRecords[] = {"WorldWarSealMemberRec", "WorldWarChargeMemberRec"};
constexpr float kDefaultRotateLerp = 0.02f;
// The range talk and the AI-state check run on frames whose number is a multiple of these.
constexpr int kTalkFrames = 10;

// A missing key and a text that is no number both give 0, so a caller can't tell them from a
// configured 0. SetRotateLerpData relies on this to detect that it needs the default.
float GameDataFloat(std::string_view key) {
    const std::optional<std::string> text = GameData::GetGameData(key);
    return text ? TryParseFloat(*text).value_or(0) : 0;
}

}  // namespace

NpcObject::NpcObject() : mNpcTalkV(GameDataFloat("NpcTalkVolume")) {}

void NpcObject::CreateObject() {
    Object()->SetLayer(Layers::kNpc);
    const std::string script = Script();
    mIsFuncNpc = script == "FunctionNpc";
    if (NpcRules::IsCombatAtCreation(script)) {
        mWillRate = 1;
        mIsNormalNpc = true;
        NpcType = DataObject ? DataObject->QueryPropInt("NpcType") : 0;
        mShowWill = NpcRules::ShowsWill(NpcType, script, DataObject ? DataObject->QueryPropInt("MaxWill") : 0);
        // mIsBoss drives the camera step in OnUpdate and is cleared again in DestroyObject; IsBoss
        // is set along with it but is not cleared there.
        if (NpcRules::IsCameraBoss(NpcType)) mIsBoss = IsBoss = true;
        RegistPropChange("Level", {this, &IUnitObject::OnLevelChange}, true);
        RegistPropChange(std::string(ClientConstDefine::Hp), {this, &IUnitObject::OnHpChange}, true);
        RegistPropChange("MoveSpeed", {this, &IUnitObject::OnMoveSpeedChange}, true);
        RegistPropChange("NameColor", {this, &NpcObject::OnHpColorChange}, true);
        RegistPropChange("ShowingState", {this, &NpcObject::OnChangeShowingState}, false);
        IsComputeCollision = true;
        const Shared<NpcItem> row = npcConfigData();
        // Returning here leaves both cell lists null. That is why OnUpdate, CancelOldGrid and
        // DestroyObject test the lists before they touch them.
        if (!row) {
            Log::Error("NpcItem null: id = {}", ConfigId());
            return;
        }
        if (row->IsKillStar == 1) IsKillBoss = true;
        mCollisionSize = row->CollideRadius;
        mCurrentGrids = MakeShared<List<int>>();
        AddBuffBase();
    }
    if (script == "ConvoyNpc")
        RegistPropChange("ConvoyWERideRatio", {this, &NpcObject::OnConvoyWERideRatioChange}, true);
    mLastGrids = MakeShared<List<int>>();
    // Just function NPCs follow task and team-entry events. The flag is set after both listeners
    // are added, so RemoveListeners treats them as a pair.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance(); events && mIsFuncNpc) {
        events->AddEventListener(ClientEventDefine::TaskChanged, {this, &NpcObject::OnTaskChanged});
        events->AddEventListener(ClientEventDefine::OnCheckTeamEntryValidated,
                                 {this, &NpcObject::OnCheckTeamEntryValidated});
        mListensForTasks = true;
    }
    StarCheckRangeTalk();
    RegistPropChange("NpcType", {this, &NpcObject::OnNpcTypeChange}, true);
    RegistPropChange("RoleHide", {this, &NpcObject::OnRoleHideChange}, false);
    IUnitObject::CreateObject();
    SetRotateLerpData(ModelId);
}

// The key is built from the model id: "1001" reads "RotateLerp_1001". A value of 0 would mean the
// NPC never turns, so it is replaced by 0.02.
void NpcObject::SetRotateLerpData(const std::string& modelId) {
    mRotateLerp = GameDataFloat("RotateLerp_" + modelId);
    if (mRotateLerp == 0) mRotateLerp = kDefaultRotateLerp;
}

void NpcObject::InstantiateComplete(Ref<SceneObject> go) {
    IUnitObject::InstantiateComplete(go);
    const std::string script = Script();
    CameraPoint = go ? go->Transform()->Find("CameraPoint") : nullptr;
    const Shared<NpcItem> row = npcConfigData();
    // A row without a scale keeps the model's own; a scale of 0 would hide it.
    if (row && !mServerScaled && row->ScaleMode > 0) {
        // ScaleMode is a percentage, so 150 gives a uniform scale of 1.5. A scale that came from
        // the server wins, because mServerScaled skips this block.
        const float s = row->ScaleMode / 100.f;
        ChangeResourceScale = {s, s, s};
        SetScale(ChangeResourceScale);
    }
    if (row && row->IsKillStar == 1) {
        BindProp("HelpSkillCDBegin", {this, &NpcObject::OnHelpSkillCDBegin}, false);
        BindProp("ShowingState", {this, &NpcObject::OnShowingState}, false);
    }
    ApplyLoadVisibility();
    if (NpcRules::IsCombatAtModel(script)) {
        SetUpCombat();
    } else {
        SetUpService();
    }
    if (CameraPoint) {
        // The camera mode changes only if SetLockBoss agrees and the mode is not already the lock
        // mode. Without a row the camera still gets its boss, but BossIsCollide and BossRadius are
        // left as they were.
        if (const Ref<CameraManager> camera = CameraManager::Instance()) {
            camera->mBoss = this;
            if (camera->SetLockBoss() && camera->mCameraMode != CameraMode_LockTarget)
                camera->mCameraMode = CameraMode_LockTarget;
            if (row) {
                camera->BossIsCollide = row->IsCollide;
                camera->BossRadius = row->CollideRadius;
            }
        }
    }
    BindProp("CurState", {this, &NpcObject::OnCurStateChange}, true);
    RegistPropChange("ExclusiveName", {this, &NpcObject::OnExclusiveNameChange}, true);
    if (script == "TrapNpc") BindProp("WorldWarTrapVisual", {this, &IUnitObject::OnWorldWarTrapVisual}, true);
    if (mIsFuncNpc) {
        CheckNpcVisible();
        CheckMultNpcVisible();
    }
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::DetectionRoleChat, {this, &NpcObject::TalkFontDetection});
        mListensForChat = true;
    }
    if (script != "StatueNpc") CheckNpcBorn();

    const Shared<NoShadowNpcInfo> noShadow = NoShadowNpcData::GetInfoByCfgID(ConfigId());
    // Leaving here skips the disc and also the quest and RoleHide steps below, so anything added
    // further down runs just for units that get a disc. RoleHide itself has already been applied
    // once by ApplyLoadVisibility.
    if (script == "PartnerNpc" || (noShadow && noShadow->NoCastShadow)) return;
    // A pooled disc is in place when this returns, but a loaded one may arrive later. The steps
    // below therefore test CircleShadow, and OnShadowDisc looks at the model's layer for itself.
    SetCircleShadowEffect();

    const int type = DataObject ? DataObject->QueryPropInt("Type") : 0;
    const int defaultHide = DataObject ? DataObject->QueryPropInt("DefaultHide") : 0;
    // The order of the branches sets the priority. With Type 4 and DefaultHide 1 the NPC is hidden
    // unless a quest needs it displayed; display is tested before hide, so an NPC on both lists is
    // shown. "QuestFlowNpc" is exempt from the quest hide.
    if (type == 4 && defaultHide == 1 && !QuestData::NpcNeedDisplay(ConfigId())) {
        ShowModel(false);
        if (CircleShadow) CircleShadow->SetActive(false);
    } else if (QuestData::NpcNeedDisplay(ConfigId())) {
        ShowModel(true);
    } else if (QuestData::NpcNeedHide(ConfigId()) && script != "QuestFlowNpc") {
        ShowModel(false);
    }
    // Runs last so that RoleHide overrides a quest that has just shown the model.
    if (DataObject && DataObject->QueryPropInt("RoleHide") >= 1) {
        ShowModel(false);
        if (CircleShadow) CircleShadow->SetActive(false);
    }
}

// RoleHide is tested first, and when it hides the model SelfVisible keeps its former value.
// Otherwise SelfVisible takes the global show-units setting, and counts as true when there is no
// manager. Hiding moves the model to the invisible layer instead of deactivating it.
void NpcObject::ApplyLoadVisibility() {
    bool hidden = DataObject && DataObject->QueryPropInt("RoleHide") > 0;
    if (!hidden) {
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        SelfVisible = !units || units->GetShowUnit();
        hidden = !SelfVisible;
    }
    if (hidden) {
        SetTreeLayer(ModelObject, Layers::kInvisible);
        if (CircleShadow) CircleShadow->SetActive(false);
    } else {
        SetTreeLayer(ModelObject, Layer);
    }
}

void NpcObject::OnUpdate() {
    IUnitObject::OnUpdate();
    // A component may have torn the unit down during the base tick.
    if (IsDestroyed) return;
    if (mIsNormalNpc) {
        CheckNpcState();
        if (IsComputeCollision && mCurrentGrids && Transform()) {
            // Must come before the new cells are written: mCurrentGrids still holds the previous
            // tick's cells at this point, and they would be lost for release once the list is
            // refilled.
            CancelOldGrid();
            DynamicWalkableManager::Instance()->SetDynamicCollisionSize(Position(), *mCurrentGrids, mCollisionSize);
        }
    }
    // mBossZoomOut latches, so the camera action is applied once per NPC and stays when the player
    // walks away. DestroyObject reads the same flag to know that there is something to undo.
    if (mIsBoss && !mBossZoomOut) {
        const Ref<RoleObject> role = LocalPlayer();
        if (role && Vector3::Distance(role->Position(), Position()) <= NpcRules::kBossCameraRange) {
            mBossZoomOut = true;
            if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetCameraAct(CameraAction_Boss);
        }
    }
    if (Time::FrameCount() % kTalkFrames == 0) UpdateRangeTalk();
}

// With {4, 5} in mLastGrids and {5, 6} in mCurrentGrids, 4 and 5 are released and mLastGrids
// becomes {5, 6}, which the next call releases. The cells are copied because
// SetDynamicCollisionSize works on mCurrentGrids directly, so the two lists must stay separate.
void NpcObject::CancelOldGrid() {
    if (!mLastGrids) return;
    ReleaseCells(mLastGrids);
    mLastGrids->Clear();
    if (mCurrentGrids) mLastGrids->AddRange(*mCurrentGrids);
}

void NpcObject::RemoveListeners() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    // Without the event manager the flags stay set, since nothing has been removed.
    if (!events) return;
    if (mListensForTasks) {
        events->RemoveEventListener(ClientEventDefine::TaskChanged, {this, &NpcObject::OnTaskChanged});
        events->RemoveEventListener(ClientEventDefine::OnCheckTeamEntryValidated,
                                    {this, &NpcObject::OnCheckTeamEntryValidated});
        mListensForTasks = false;
    }
    if (mListensForChat) {
        events->RemoveEventListener(ClientEventDefine::DetectionRoleChat, {this, &NpcObject::TalkFontDetection});
        mListensForChat = false;
    }
    // The target marker's listener goes with the marker.
    events->RemoveEventListener(ClientEventDefine::MainPanel_LockTarget, {this, &NpcObject::OnLockTarget});
}

void NpcObject::DestroyObject() {
    // Comes first so that no event from these listeners reaches a unit that is half torn down.
    RemoveListeners();
    // A boss that the player never came near has not applied the boss action, so the camera is
    // left alone. Clearing mIsBoss keeps a second call from resetting it again.
    if (mIsBoss && mBossZoomOut) {
        if (const Ref<CameraManager> camera = CameraManager::Instance()) {
            camera->SetCameraAct(CameraAction_None);
            camera->SetCameraAct(CameraAction_Normal);
        }
        mIsBoss = false;
    }
    // Both lists: the cells of the last tick stay blocked otherwise.
    ReleaseCells(mCurrentGrids);
    ReleaseCells(mLastGrids);
    // Emptied after the release, so that a repeated teardown does not release cells that another
    // unit may have blocked since.
    if (mCurrentGrids) mCurrentGrids->Clear();
    if (mLastGrids) mLastGrids->Clear();
    const Ref<PoolManager> pool = PoolManager::Instance();
    // The loop goes over addresses, so the assignment clears the member itself and not a copy. A
    // marker is dropped even when there is no pool to take it.
    for (Ref<SceneObject>* marker : {&mTargetEffect, &mAlertEffect}) {
        if (*marker && pool) pool->AddPool(*marker, false);
        *marker = nullptr;
    }
    // Looping: left where the convoy was, a later convoy on the same holder would get a second one.
    if (ConvoyLordFastRunEffect && pool) pool->AddPool(ConvoyLordFastRunEffect, false);
    ConvoyLordFastRunEffect = nullptr;
    ListenToWorldWarRecords(false);
    ClearSealEffect();
    if (CircleShadow && pool) pool->AddPool(CircleShadow, false);
    CircleShadow = nullptr;
    IUnitObject::DestroyObject();
}

void NpcObject::ListenToWorldWarRecords(bool listen) {
    // Makes repeated calls harmless: registering twice or removing what was never registered does
    // nothing. DestroyObject can thus pass false for any NPC.
    if (listen == mListensForWorldWarRecords) return;
    mListensForWorldWarRecords = listen;
    for (const std::string_view record : kWorldWarRecords) {
        if (listen) {
            RecordSystem::RegistRecordCallback(record, Listener<IRecord>(this), ObjectID);
        } else {
            RecordSystem::UnRegistRecordCallback(record, Listener<IRecord>(this), ObjectID);
        }
    }
}

void NpcObject::OnLocation(Vector3 target, float orient) { IUnitObject::OnLocation(target, orient); }

// Works through the scale and not the active flag, so it doesn't disturb what the visibility code
// has set. The 2 must match the scale given in OnShadowDisc.
void NpcObject::SetShadowCirleStatus(bool flag) {
    if (CircleShadow) CircleShadow->Transform()->SetLocalScale(flag ? Vector3{2, 2, 2} : Vector3::Zero());
}

// An existing disc ends the call, so a unit doesn't get a second one.
void NpcObject::SetCircleShadowEffect() {
    if (CircleShadow || !Transform()) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(kShadowPath)) return OnShadowDisc(pool->GetPool(kShadowPath));
    IResManager::Instance()->LoadAsset(kShadowPath, {this, &NpcObject::OnCircleShadowComplete}, {}, IResExtend::Prefab,
                                       true, true);
}

void NpcObject::OnCircleShadowComplete(const Any& o, const Any&) {
    // The conditions are tested again because the load may finish after teardown or after another
    // disc has arrived. The loaded prefab is a template, hence the Instantiate, whereas a pooled
    // disc is used as it is.
    if (IsDestroyed || !Transform() || CircleShadow || !o.Is<Ref<SceneObject>>()) return;
    const Ref<SceneObject> loaded = o.As<Ref<SceneObject>>();
    if (loaded) OnShadowDisc(SceneObject::Instantiate(loaded));
}

void NpcObject::OnShadowDisc(Ref<SceneObject> disc) {
    if (!disc) return;
    CircleShadow = disc;
    // The name is the path that InPool and GetPool are asked for; AddPool receives only the object
    // and a flag.
    disc->SetName(std::string(kShadowPath));
    disc->Transform()->SetParent(Transform());
    disc->SetLayer(Layers::Find(GameDefine::LayerMask_Npc));
    const Vector3 at = Position();
    float ground = at.y;
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) ground = nav->GetGroundHeight(at, 0.5f);
    // Lifted slightly so the disc doesn't coincide with the ground surface: ground at 3.2 puts it
    // at 3.21. Without navigation data the unit's own height serves as the ground.
    disc->Transform()->SetPosition({at.x, ground + 0.01f, at.z});
    disc->Transform()->SetLocalEulerAngles({-90, 0, 0});
    disc->Transform()->SetLocalScale({2, 2, 2});
    if (ModelObject) {
        // A disc that arrives late has missed earlier hiding, so it takes its state from the
        // animator's layer. With no animator its active state is left alone.
        if (const Ref<Component> animator = ModelObject->GetComponentInChildren("Animator", true))
            disc->SetActive(animator->Object()->Layer() != Layers::kInvisible);
    }
}

}  // namespace kage
