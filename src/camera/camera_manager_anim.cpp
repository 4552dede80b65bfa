/*
 * Plays scripted camera animations for units, scene transforms, boss deaths and whole scenes, and
 * runs the glide played on entering a big-world scene. A start method parses its parameter into an
 * id and a frame count, finds the config row, stores an ident in mCameraIdent, loads the camera
 * prefab and arms a one-shot timer. The timer hands that ident back, and EndCamera acts only if it
 * still matches mCameraIdent. ClearCameraAnimation is the common teardown, reached from failed
 * starts, from timers and from explicit stops.
 */
#include "camera/box_rain.h"
#include "camera/camera_anim_rules.h"
#include "camera/camera_manager.h"
#include "camera/role_born_animation.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "engine/core/engine.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/hud/hud_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Despite its text, this names the timer that ends an animation. The ident is appended, and
// removal has to rebuild exactly the same name.
constexpr std::string_view kEndTimer = "TimerCameraAnimationStartEvent_";
// A prefix of its own keeps a death animation's timer apart from an ordinary one for the same
// unit, since both use the unit's ident.
constexpr std::string_view kBossDieEndTimer = "BossDieTimerCameraAnimationEndEvent_";
// Id 12 becomes "TransCamera_12" here and "SceneCamera_12" with the next prefix, so the two kinds
// never share an ident or a timer name.
constexpr std::string_view kTransIdent = "TransCamera_";
constexpr std::string_view kSceneIdent = "SceneCamera_";
// Travels as the timer's first argument and tells the end handler that the head-up displays were
// hidden and must return.
constexpr std::string_view kSceneMarker = "SceneCamera";
constexpr std::string_view kTemplateFolder = "Prefab/CameraAnimation/";
// The box rain's lens panel stays locked this many frames past the animation.
constexpr int kPaizPanelLockMargin = 30;
// NPC kinds whose skills play camera animations, and the script that plays them whatever its kind.
constexpr int kCameraNpcTypes[] = {3, 7, 15};
constexpr std::string_view kEventNpcScript = "EventNpc";

void SetHudsShown(bool shown) {
    if (const Ref<HUDManager> huds = HUDManager::Instance()) huds->SetHUDState(shown);
}

std::string ModelIdOf(const Ref<IUnitObject>& unit) { return unit ? unit->ModelId : std::string(); }

// Either test is enough: kind 7 passes with any script, while kind 4 passes only when its script
// is "EventNpc".
bool PlaysCameraAnimations(const NpcObject& npc) {
    return npc.Script() == kEventNpcScript ||
           std::ranges::find(kCameraNpcTypes, npc.NpcType) != std::end(kCameraNpcTypes);
}

}  // namespace

// Glides only when mCameraAnimFlag is set and this is a big-world scene that is not the first one
// entered. The first entry uses up m_FirstIntoScene and drops any pending glide.
void CameraManager::StartCameraInitAnimation() {
    if (m_FirstIntoScene || !GameTools::IsBigWorldScene()) {
        m_FirstIntoScene = false;
        mCameraAnimFlag = false;
        return;
    }
    if (!mCameraAnimFlag || !mRole || !mRole->DataObject) return;
    // A player who follows a team leader arrives behind the leader, without the glide.
    if (mRole->DataObject->QueryPropInt64("TeamFollowRGUID") != 0) return;
    // Cleared only once the glide is certain to start. The earlier returns for a missing role or a
    // followed leader leave the request pending for a later call.
    mCameraAnimFlag = false;
    if (!cameraAnim) cameraAnim = MakeShared<RoleBornAnimation>();
    mLinerToTarget = false;
    // The local copy keeps the animation object alive through both calls, even if one of them
    // leads to StopCameraAnim and empties cameraAnim.
    const Shared<CameraAnimBase> glide = cameraAnim;
    glide->InitAnimData(Ref<CameraManager>(this));
    glide->Play();
}

void CameraManager::StopCameraAnim() {
    if (const Shared<CameraAnimBase> glide = cameraAnim) {
        glide->Stop();
        cameraAnim = nullptr;
    }
    mTurnToFollow = false;
}

// The load completes before it returns, so the rig is in place before the end timer is armed.
static void LoadCameraTemplate(CameraManager& cameras, const Shared<SkillCameraAnimation>& row) {
    const Ref<IResManager> resources = IResManager::Instance();
    // Without a resource manager the completion handler still runs, with an empty asset, so that a
    // failed load takes the same route as a finished one.
    if (!resources) return cameras.LoadSkillCameraComplete(Any(), Any(row));
    resources->LoadAsset(std::string(kTemplateFolder) + row->CameraAnimation,
                         {&cameras, &CameraManager::LoadSkillCameraComplete}, Any(row), IResExtend::Prefab, true,
                         false);
}

// Must follow the load, because the timer's name and second argument are read from mCameraIdent at
// this moment. For transform id 12 the name ends in "TransCamera_12". The marker comes first in
// the arguments and the ident second, the order the end handlers rely on.
static void ArmEndTimer(CameraManager& cameras, std::string_view prefix, int frames, TimerCallback handler,
                        std::string_view marker) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) return;
    const float seconds = CameraAnimSeconds(frames, Engine::TargetFrameRate());
    timers->AddOnceTimer(std::string(prefix) + cameras.mCameraIdent, seconds, std::move(handler),
                         {Any(std::string(marker)), Any(cameras.mCameraIdent)});
}

void CameraManager::StartCameraAnimation(std::string param, Ref<IUnitObject> unit) {
    // Comes before the checks, so the arrival glide stops even when the new animation is then
    // refused.
    StopCameraAnim();
    if (!mCurrentCamera || mIsCameraAnimation || !unit) return;
    mCameraUnitBoss = false;
    const std::optional<CameraAnimParam> parsed = ParseCameraAnimParam(param);
    if (!parsed) return LogManager::LogError(ModelIdOf(unit), " OnCameraAnimationStartEvent error:", param);
    if (const Ref<BoxRain> rain = BoxRain::Instance()) rain->SetPaizPanelLock(parsed->frames + kPaizPanelLockMargin);

    const Ref<NpcObject> npc = unit.As<NpcObject>();
    // A player's animation gives way while a boss still holds the camera.
    if (unit.As<RoleObject>() && CameraAnimationBoss) return;
    if (npc && !PlaysCameraAnimations(*npc)) return;
    SetCollisionProbe(false);
    mIsCameraAnimation = true;
    // Set before the row is looked up, so that ClearCameraAnimation can undo them together with
    // the probe and the running flag if there is no row.
    if (npc) {
        CameraAnimationBoss = unit;
        mCameraUnitBoss = true;
    }
    const Shared<SkillCameraAnimation> row = SkillData::GetCameraAnimation(parsed->id);
    if (!row) {
        ClearCameraAnimation();
        return LogManager::LogError("SkillCameraAnimation null:", parsed->id);
    }
    // Has to be set before the next two calls: the load's completion handler runs inside the
    // first, and the second builds the timer from it.
    mCameraIdent = unit->Ident.ToString();
    LoadCameraTemplate(*this, row);
    ArmEndTimer(*this, kEndTimer, parsed->frames, {this, &CameraManager::OnTimerCameraAnimationEndEvent}, "");
}

// Follows the same course as StartCameraAnimation, but the ident comes from the animation id
// because there is no unit to name it. A boss holding the camera blocks it whoever asks.
void CameraManager::StartTransCameraAnimation(std::string param, Ref<SceneTransform> trans) {
    StopCameraAnim();
    if (!mCurrentCamera || mIsCameraAnimation) return;
    mCameraUnitBoss = false;
    const std::optional<CameraAnimParam> parsed = ParseCameraAnimParam(param);
    if (!parsed) return LogManager::LogError(" StartTransCameraAnimation error:", param);
    if (const Ref<BoxRain> rain = BoxRain::Instance()) rain->SetPaizPanelLock(parsed->frames + kPaizPanelLockMargin);
    if (CameraAnimationBoss) return;
    SetCollisionProbe(false);
    mIsCameraAnimation = true;
    CameraAnimationTrans = trans;
    const Shared<SkillCameraAnimation> row = SkillData::GetCameraAnimation(parsed->id);
    if (!row) {
        ClearCameraAnimation();
        return LogManager::LogError("SkillCameraAnimation null:", parsed->id);
    }
    mCameraIdent = std::string(kTransIdent) + std::to_string(parsed->id);
    LoadCameraTemplate(*this, row);
    ArmEndTimer(*this, kEndTimer, parsed->frames, {this, &CameraManager::OnTimerCameraAnimationEndEvent}, "");
}

// Does not test mIsCameraAnimation, so a death takes over from an animation that is already
// running. An id of zero or below counts as an error, as does a parameter that fails to parse.
void CameraManager::StartBossDieCameraAnimation(std::string param, Ref<IUnitObject> unit) {
    if (!mCurrentCamera || !unit) return;
    mCameraUnitBoss = false;
    const std::optional<CameraAnimParam> parsed = ParseCameraAnimParam(param);
    if (parsed && parsed->id > 0) {
        mIsCameraAnimation = true;
        if (unit.As<NpcObject>()) {
            CameraAnimationBoss = unit;
            mCameraUnitBoss = true;
        }
        if (const Shared<SkillCameraAnimation> row = SkillData::GetCameraAnimation(parsed->id)) {
            mCameraIdent = unit->Ident.ToString();
            LoadCameraTemplate(*this, row);
            ArmEndTimer(*this, kBossDieEndTimer, parsed->frames,
                        {this, &CameraManager::OnBossDieTimerCameraAnimationEndEvent}, "");
            return;
        }
        // Undoes the flags set above, then falls through to the error log shared with a bad
        // parameter.
        ClearCameraAnimation();
    }
    LogManager::LogError(ModelIdOf(unit), " OnCameraAnimationStartEvent error:", param);
}

// Like the boss death, it starts even over a running animation. The displays are hidden only after
// the parameter has parsed, so a bad one returns with nothing hidden.
void CameraManager::StartSceneCameraAnimation(std::string param) {
    if (!mCurrentCamera) return;
    mCameraUnitBoss = false;
    const std::optional<CameraAnimParam> parsed = ParseCameraAnimParam(param);
    if (!parsed) return;
    mIsCameraAnimation = true;
    SetHudsShown(false);
    const Shared<SkillCameraAnimation> row = SkillData::GetCameraAnimation(parsed->id);
    if (!row) {
        ClearCameraAnimation();
        // No timer will end it, so the head-up displays come back now.
        SetHudsShown(true);
        return LogManager::LogError("SkillCameraAnimation null:", parsed->id);
    }
    mCameraIdent = std::string(kSceneIdent) + std::to_string(parsed->id);
    LoadCameraTemplate(*this, row);
    ArmEndTimer(*this, kEndTimer, parsed->frames, {this, &CameraManager::OnTimerCameraAnimationEndEvent}, kSceneMarker);
}

// Ends the animation whose timer this is; a script's timer without an ident ends whatever runs. A timer armed after
// its animation had already failed carries an empty ident and has nothing of its own to end.
static void EndOwnCamera(CameraManager& cameras, const List<Any>& args) {
    // With no ident supplied, passing the current one makes the comparison in EndCamera succeed.
    if (args.Count() <= 1) return cameras.EndCamera(cameras.mCameraIdent);
    if (std::string ident = args[1].ToString(); !ident.empty()) cameras.EndCamera(std::move(ident));
}

static bool IsSceneMarker(const List<Any>& args) { return !args.IsEmpty() && args[0].ToString() == kSceneMarker; }

void CameraManager::OnTimerCameraAnimationEndEvent(const List<Any>& args) {
    // The marker alone decides these steps. They come before EndCamera compares idents, so they do
    // not depend on which animation is current.
    if (IsSceneMarker(args)) {
        SetHudsShown(true);
        if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance()) prefs->SetViewAngle(1);
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->DispatchEvent(ClientEventDefine::NewGuideFightSetCamera);
        }
    }
    EndOwnCamera(*this, args);
}

// StartBossDieCameraAnimation passes an empty marker, so for its timer only the ending below takes
// effect.
void CameraManager::OnBossDieTimerCameraAnimationEndEvent(const List<Any>& args) {
    if (IsSceneMarker(args)) SetHudsShown(true);
    EndOwnCamera(*this, args);
}

// Finds the unit by reading mCameraIdent back as an object id. Text that FromString rejects by
// throwing and text that yields a null id both give nullptr, which covers idents that were not
// made from a unit.
Ref<IUnitObject> CameraManager::CameraAnimationUnit() const {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || mCameraIdent.empty()) return nullptr;
    try {
        const ObjID id = ObjID::FromString(mCameraIdent);
        return id.IsNull() ? nullptr : units->FindUnitObject(id);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The comparison makes a late timer harmless: if "SceneCamera_5" has since replaced
// "SceneCamera_4", the call for 4 returns without touching the camera.
void CameraManager::EndCamera(std::string ident) {
    if (ident != mCameraIdent) return;
    SetCollisionProbe(true);
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(std::string(kEndTimer) + ident);
    // Looked up before the teardown, which empties mCameraIdent.
    const Ref<IUnitObject> unit = CameraAnimationUnit();
    CameraAnimationBoss = nullptr;
    // Teardown is skipped only when the unit still exists and no animation is marked as running.
    if (!unit || mIsCameraAnimation) ClearCameraAnimation();
}

void CameraManager::EndBossDieCamera(std::string ident) {
    if (ident != mCameraIdent) return;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        timers->RemoveTimer(std::string(kBossDieEndTimer) + ident);
    }
    const Ref<IUnitObject> unit = CameraAnimationUnit();
    CameraAnimationBoss = nullptr;
    if (!unit || mIsCameraAnimation) ClearCameraAnimation();
}

// Compares no ident, so it ends whichever animation is running and does nothing when none is.
void CameraManager::EndAnimCamera() {
    if (mIsCameraAnimation) ClearCameraAnimation();
}

void CameraManager::ClearCameraAnimation() {
    // Read before the reset further down, since mCameraUnitBoss is the only record here that a
    // boss animation was playing.
    if (mCameraUnitBoss) {
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance())
            units->BossCameraShowPlayerAndRole(true);
    }
    // Which kind of start armed the timer is not recorded, so both possible names are removed.
    // This must precede clearing mCameraIdent, from which they are built.
    if (const Ref<TimerManager> timers = TimerManager::Instance(); timers && !mCameraIdent.empty()) {
        // At once, even one armed this frame: a new animation of the same ident must get its own.
        timers->RemoveTimer(std::string(kEndTimer) + mCameraIdent, true);
        timers->RemoveTimer(std::string(kBossDieEndTimer) + mCameraIdent, true);
    }
    CameraAnimationBoss = nullptr;
    CameraAnimationTrans = nullptr;
    mCameraUnitBoss = false;
    mCameraIdent.clear();
    // Keep this ahead of the Destroy below, so that the camera is given no parent before the
    // animation object goes away.
    ChangeParent(Ref<SceneObject>(), "", false, 60, 1);
    SetCollisionProbe(true);
    mIsCameraAnimation = false;
    if (mCameraAnimationGo) SceneObject::Destroy(mCameraAnimationGo);
    mCameraAnimationGo = nullptr;
}

void CameraManager::StopAllCameraAnimation() {
    mIsCameraAnimation = false;
    // Dropped first, so ClearCameraAnimation leaves out its BossCameraShowPlayerAndRole call but
    // still does the rest of the teardown.
    mCameraUnitBoss = false;
    ClearCameraAnimation();
    BreakOtherCameraAnimation();
}

}  // namespace kage
