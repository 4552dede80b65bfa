// The local player's unit: creation, model readiness, the frame's tick and teardown.
#include "unit/player/role_object.h"

#include <cmath>

#include "audio/audio_event_manager.h"
#include "audio/voice_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_guild_hostile_data_manager.h"
#include "config/core/game_data.h"
#include "engine/core/input.h"
#include "engine/core/installed.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "net/model/game_client.h"
#include "net/session/net_manager.h"
#include "resources/pool_manager.h"
#include "resources/preload_data.h"
#include "ui/view/gui_manager.h"
#include "ui/view/view_port_manager.h"
#include "ui/widgets/touch_input.h"
#include "ui/widgets/touch_joystick.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/weapon_component.h"
#include "unit/move/air_walk_role_collision.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

// A buff of this type keeps the screen grey.
constexpr BuffType kBuffKeepsGrey = BuffType_4;
// The mini-map cell is refreshed on every such frame.
constexpr int kTileEveryFrames = 15;
constexpr float kAxisNearZero = 1e-5f;
// The row of "SkillColumnRecord" is found by "Tricks" plus this times "SkillGenre".
constexpr int kTricksPerGenre = 10;

bool NearZero(float value) { return std::abs(value) < kAxisNearZero; }

// A null list adds nothing, so lookups can be passed in unchecked.
void AddAll(List<std::string>& into, const Shared<List<std::string>>& paths) {
    if (paths) into.AddRange(*paths);
}

}  // namespace

// Sets up what does not wait for the model: kind flags, property handlers, buffs and the data
// keyed by ModelId. The components for skills, fighting, moving and weapons follow in
// InstantiateComplete.
void RoleObject::CreateObject() {
    if (DataObject) GlobalData::RoleRGuid = DataObject->QueryPropInt64("RGuid");
    IsRole = true;
    IsPlayer = false;
    IsNpc = false;
    IsTrajactoryNpcObject = false;
    CreateAirWallCollider();
    Object()->SetLayer(Layers::kPlayer);
    IUnitObject::CreateObject();
    if (const Ref<GUIManager> views = GUIManager::Instance()) views->ResumeEvent();
    mCollisionSize = 1;

    // Two binders are needed because the handlers belong to two classes; "Level" has handlers from
    // both.
    const auto own = [this](void (RoleObject::*handler)(const std::string&)) { return OnPropChange(this, handler); };
    const auto base = [this](void (IUnitObject::*handler)(const std::string&)) { return OnPropChange(this, handler); };
    RegistPropChange("Level", base(&IUnitObject::OnLevelChange), true);
    RegistPropChange("Level", own(&RoleObject::OnRoleLevelChange), true);
    RegistPropChange("Level", own(&RoleObject::OnAppTrack_LevelUp), false);
    RegistPropChange("HpRatio", base(&IUnitObject::OnHpChange), true);
    RegistPropChange("MoveSpeed", base(&IUnitObject::OnMoveSpeedChange), true);
    RegistPropChange("Gathering", base(&IUnitObject::OnGatheringChange), true);
    RegistPropChange("LogicState", own(&RoleObject::OnLogicState), true);
    RegistPropChange("ChuangongStatus", base(&IUnitObject::OnChuangongChange), true);
    RegistPropChange("ActionState", base(&IUnitObject::OnSocialActionChange), true);
    RegistPropChange("SkillStar", own(&RoleObject::OnSkillStarChange), true);
    // The current value, the maximum and its bonus share one handler, so a change of any of them
    // refreshes the same display.
    RegistPropChange("Ang", own(&RoleObject::OnAngerChange), false);
    RegistPropChange("MaxAng", own(&RoleObject::OnAngerChange), false);
    RegistPropChange("MaxAngAdd", own(&RoleObject::OnAngerChange), true);
    RegistPropChange("TeamFollowRGUID", own(&RoleObject::OnFollowHeader), true);
    RegistPropChange("FightState", own(&RoleObject::OnFightStateChange), true);
    RegistPropChange("BeAttackState", own(&RoleObject::OnBeAttackStateChange), true);
    RegistPropChange("MaxCharge", own(&RoleObject::OnChargeChange), false);
    RegistPropChange("Charge", own(&RoleObject::OnChargeChange), false);
    RegistPropChange("MaxChargeAdd", own(&RoleObject::OnChargeChange), true);
    RegistPropChange("GroupID", own(&RoleObject::OnGroupIDChange), true);
    for (const char* chase : {"IsInChaseMode", "ChaseTargetRGuid", "BeChaseKillerRGuid"}) {
        RegistPropChange(chase, own(&RoleObject::OnChaseChange), true);
    }
    RegistPropChange("GroupPKMirethane", own(&RoleObject::OnMirethaneChange), true);
    RegistPropChange("NatureEnergy", own(&RoleObject::OnNatureEnergyChange), false);
    RegistPropChange("ZhanlingLevel", own(&RoleObject::OnZLLevelChange), true);
    RegistPropChange("ZhanlingExp", own(&RoleObject::OnZLExpChange), true);
    RegistPropChange("ZhanlingSeason", own(&RoleObject::OnZLSeasonChange), true);
    RegistPropChange("ZhanlingIsOpen", own(&RoleObject::OnZLSeasonChange), true);
    RegistPropChange("ContinuousSign", own(&RoleObject::OnContSignChange), true);
    RegistPropChange("ShootDiceStep", own(&RoleObject::OnShootDiceChange), true);

    // Lives until DestroyObject; OnUpdate empties it from time to time and copes with its absence.
    mHurtList = MakeShared<List<ObjID>>();
    AddBuffBase();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        // Sent after AddBuffBase, so listeners run once the buff part has been added.
        events->DispatchEvent(Events::MainPanel_RoleBuffChange);
    }
    SetLockData(ModelId);
    SetRotateLerpData(ModelId);
    SetParabolaDistanceData(ModelId);
    SetAtkUpTimeData(ModelId);
    mShowTarget = true;
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->InitCameraPosition();
    BindModelSkill(ModelId);
    // Null without a transform, so users of the bone have to check it.
    mCarryBone = Transform() ? Transform()->Find("Bip001 Spine2") : nullptr;
    // Has to follow AddBuffBase, because it asks BuffComponent whether a buff still keeps the
    // screen grey.
    CheckColorGray();
    if (const Ref<VoiceManager> voice = VoiceManager::Instance()) {
        voice->Init(GlobalData::VoiceAppId, GlobalData::VoiceAppKey,
                    std::to_string(DataObject ? DataObject->QueryPropInt64("RGuid") : 0));
    }
}

// Runs once the model exists and adds the components that work on it. The property bindings come
// after them, so their handlers have the components to work with.
void RoleObject::InstantiateComplete(Ref<SceneObject> go) {
    IUnitObject::InstantiateComplete(go);
    AddSkillBase();
    AddFightBase();
    // Hides the unit as soon as its fight component is there; later changes of "RoleHide" arrive
    // through the binding below.
    if (FightComponent && DataObject) FightComponent->SetInvisible(DataObject->QueryPropInt("RoleHide") > 0);
    // A transfigured unit gets no attachments, and neither does one without data.
    if (DataObject && DataObject->QueryPropInt64("TransfigurationModel") < 1) AddAttachmentBase();
    AddMoveBase();
    AddWeaponBase();
    AddLiveBase();
    AddAudioListener();
    AddAutoFightBase();
    AddFSMBase();
    if (mIsArrow) AddArrowAIMIKBase();
    if (const Ref<ViewPortManager> views = ViewPortManager::Instance()) {
        // Cleared first, so that loading a model again does not build on views left from the one
        // before.
        views->Clear();
        views->Init();
    }
    Name = DataObject ? DataObject->QueryPropString("Name") : std::string();
    // Health is given as a share of 100; without data the bar starts empty.
    AddHud(Name, DataObject ? DataObject->QueryPropInt("HpRatio") : 0, 100);

    // These handlers receive the data object, unlike those registered in CreateObject, which
    // receive a string.
    const auto bind = [this](void (RoleObject::*handler)(Shared<GameSceneObj>)) { return BindCallBack(this, handler); };
    using Names = ClientConstDefine;
    for (const std::string_view info : {Names::Hp, Names::MaxHp, Names::MaxHpAdd, Names::Level, Names::FightingCapacity,
                                        Names::MaxFightingCapacity}) {
        BindProp(std::string(info), bind(&RoleObject::OnRoleInfoChange), true);
    }
    for (const std::string_view mana : {Names::Mp, Names::MaxMp, Names::MaxMpAdd})
        BindProp(std::string(mana), bind(&RoleObject::OnRoleMpChanged), true);
    // The plain limits and their "Add" counterparts go to separate handlers, so the two kinds are
    // tracked apart.
    for (const char* limit : {"CantUseSkill", "CantUseItem"}) {
        BindProp(limit, bind(&RoleObject::OnRoleCantUseSkillChange), true);
    }
    for (const char* limit : {"CantUseSkillAdd", "CantUseItemAdd"}) {
        BindProp(limit, bind(&RoleObject::OnRoleCantUseSkillChangeAdd), true);
    }
    BindProp("RoleHide", bind(&RoleObject::OnRoleHideChange), true);
    BindProp("PKModel", bind(&RoleObject::OnPKModelChange), true);
    BindProp("ConvoyLordGuildStatus", bind(&RoleObject::OnUpdateGuildHostile), false);
    BindProp("SitDownObject", bind(&RoleObject::OnSitDownChange), true);

    LoadSkillRange();
    SetCircleShadow();
}

void RoleObject::ShowModel(bool show) { IUnitObject::ShowModel(show); }

// Input is read before anything else of the unit's own, and the lock-on is updated before the turn
// toward the target, so both act on this tick's values.
void RoleObject::OnUpdate() {
    IUnitObject::OnUpdate();
    UpdateJoy();
    UpdateTile();
    // Nothing resets the count, so the first ticks of the unit skip the lock-on and every later one runs it.
    if (mUpdateLockIndex > mUpdateLockMax) {
        UpdateLockEnemyRemote();
    } else {
        // Counted from 0 with a maximum of 3, four ticks only count and the fifth is the first to
        // update the lock-on.
        ++mUpdateLockIndex;
    }
    // Adds up frame time until it passes mMaxHurtTime, then empties the list and starts again. The
    // time is reset only together with a clearing, so without a list it keeps growing.
    mLastHurtTime += Time::Delta();
    if (mLastHurtTime > mMaxHurtTime && mHurtList) {
        mHurtList->Clear();
        mLastHurtTime = 0;
    }
    UpdateSkillRange();
    // Keeps the unit turned to its target in this state, while WindTargetMove steps relative to
    // the camera; together they let it circle the target.
    if (AnimatorComponent && AnimatorComponent->isSkillWindTarget() && mLockTarget) Turn2Target(mLockTarget);
}

// Fills x/y from the input axes and z/w from the on-screen stick, sets mIsPress and passes one
// pair on to JoyLockRotate.
void RoleObject::UpdateJoy() {
    mOffset.x = Input::Axis("Horizontal");
    mOffset.y = Input::Axis("Vertical");
    // Without a stick on screen the stick's axes keep what they last read.
    if (const Ref<TouchJoystick> stick = TouchInput::MainJoystick()) {
        const bool pressed = stick->JoystickPress;
        // A released stick reads as 0 whatever its axes still hold, so letting go ends the input
        // on the same tick.
        mOffset.z = pressed ? TouchInput::GetAxis(TouchInput::kMoveHorizontal) : 0;
        mOffset.w = pressed ? TouchInput::GetAxis(TouchInput::kMoveVertical) : 0;
    }
    // All four have to be near zero. Returning here also leaves the lock rotation as the last
    // input set it.
    if (NearZero(mOffset.x) && NearZero(mOffset.y) && NearZero(mOffset.z) && NearZero(mOffset.w)) {
        mIsPress = false;
        return;
    }
    mIsPress = true;
    // The keys win over the stick.
    if (!NearZero(mOffset.x) || !NearZero(mOffset.y)) {
        JoyLockRotate(mOffset.x, mOffset.y);
    } else {
        JoyLockRotate(mOffset.z, mOffset.w);
    }
}

void RoleObject::UpdateTile() {
    if (Time::FrameCount() % kTileEveryFrames != 0 || !Transform()) return;
    const Vector3 position = Position();
    // The cast cuts toward zero: 12.9 becomes 12 and -0.5 becomes 0, so the cell at 0 covers both
    // sides of the origin. The value can be up to 14 frames old.
    mMiniPositionX = static_cast<int>(position.x);
    mMiniPositionZ = static_cast<int>(position.z);
}

// Undoes what creation and model loading set up. Each pointer is nulled after its object is
// released, so a second call finds nothing left to destroy.
void RoleObject::DestroyObject() {
    if (mCollision) SceneObject::Destroy(Ref<Component>(mCollision));
    mCollision = nullptr;
    // The collider goes together with its whole scene object, whereas the collision above is
    // removed as a component only.
    if (mCollider) SceneObject::Destroy(mCollider->Object());
    mCollider = nullptr;
    IUnitObject::DestroyObject();
    mLockTarget = nullptr;
    if (mHurtList) mHurtList->Clear();
    mHurtList = nullptr;
    if (mSkillRange) SceneObject::Destroy(mSkillRange);
    mSkillRange = nullptr;
    // The hostile guilds live in a shared manager, so they would outlast the unit if they were not
    // cleared here.
    Installed<IGuildHostileDataManager>::Get().ClearGuilds();
    // The unit was given its own audio listener in InstantiateComplete; as that goes away, the
    // global one takes over again.
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->SetGlobalAudioLitener(true);
    mCaptainID = 0;
    spine2Bone = nullptr;
    if (CircleShadow) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) {
            // The shadow goes back to the pool for reuse and is destroyed only when there is no
            // pool. The pointer is dropped in both cases, since the unit no longer owns it.
            pool->AddPool(CircleShadow, false);
        } else {
            SceneObject::Destroy(CircleShadow);
        }
    }
    CircleShadow = nullptr;
}

bool RoleObject::isRunOrFightRun() const { return AnimatorComponent && AnimatorComponent->isRunOrFightRun(); }

// -1 stands for no weapon component.
int64_t RoleObject::GetWeaponFmId() const { return WeaponComponent ? WeaponComponent->GetWeaponFmId() : -1; }

// Gathers the paths for the attack, artifact, anger and job resources, then those of the chosen
// skill column. Nothing removes duplicates, so a path shared by two skills is listed twice.
Shared<List<std::string>> RoleObject::GetRolePreloadRes() const {
    const auto paths = MakeShared<List<std::string>>();
    AddAll(*paths, PreloadData::GetSkillRes(mAttackId));
    AddAll(*paths, PreloadData::GetSkillRes(mArtifactId));
    AddAll(*paths, PreloadData::GetSkillRes(GetAngerId()));
    AddAll(*paths, PreloadData::GetJobRes(Job));
    if (!DataObject) return paths;
    int genre = DataObject->QueryPropInt("SkillGenre");
    // An unset genre counts as the first: "Tricks" 2 with genre 0 looks for key 12, the same as
    // with genre 1.
    if (genre == 0) genre = 1;
    const int key = DataObject->QueryPropInt("Tricks") + kTricksPerGenre * genre;
    int row = DataObject->FindRecordRow("SkillColumnRecord", 0, Var(VarType::Int, key));
    // An unknown key falls back to the first row, so a record that has rows always supplies
    // skills.
    if (row < 0) row = 0;
    // With the fallback to 0 this catches an empty record, which has no row to read.
    if (DataObject->GetRecordRows("SkillColumnRecord") <= row) return paths;
    // Column 0 holds the key searched above; the skill ids follow in columns 1 to 4.
    for (int column = 1; column <= 4; ++column) {
        AddAll(*paths, PreloadData::GetSkillRes(DataObject->QueryRecordInt64("SkillColumnRecord", row, column)));
    }
    return paths;
}

// Reads the setting once; the list's existence marks it as done, so later changes of the setting
// are not picked up. A value such as "3, 5,,7" gives 3, 5 and 7.
void RoleObject::ParseSceneMode() {
    if (mPromptSceneMode) return;
    mPromptSceneMode = MakeShared<List<int>>();
    // An absent or empty value lists no mode: read as 0, it would hold back every transfer from a scene without a
    // "SceneType".
    for (const std::string& mode : Split(GameData::GetGameData("LeaveSceneTip").value_or(""), ',')) {
        if (!Trim(mode).empty()) mPromptSceneMode->Add(static_cast<int>(Int64Or(Trim(mode))));
    }
}

bool RoleObject::ManulSwitchScenePrompt() {
    ParseSceneMode();
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameScene> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    // ParseSceneMode always leaves a list behind, possibly empty, so it needs no check. Without a
    // current scene the answer is false.
    return scene && mPromptSceneMode->Contains(scene->QueryPropInt("SceneType"));
}

// With no one followed the test stops at the first part, and the setting is not even read.
bool RoleObject::NeedShowPrompt() { return mFollowGuid != 0 && ManulSwitchScenePrompt(); }

// Only ever lifts the grey, never sets it. It stays while the unit is dead or the buff is present;
// missing data or a missing buff component does not hold it.
void RoleObject::CheckColorGray() {
    if (DataObject && DataObject->QueryPropInt("Dead") != 0) return;
    if (BuffComponent && BuffComponent->HasBuff(kBuffKeepsGrey) != -1) return;
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->CloseColorGray();
}

}  // namespace kage
