// The clip events that drive the camera, the screen's colour, the global time scale and the model's visibility, and
// those that give combat cues back: the end of a stun or of lying down, rotation locks, the roll-back window and the
// auto-battle triggers; with the born jump. What they arm outlives a clip (a timer, the time scale), so a timer aimed
// at this driver carries the use it was armed in.
#include <string>

#include "base/any.h"
#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/combat/buff_info.h"
#include "config/combat/skill_data.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "scene/story_play_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/clip_event_rules.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kCameraClipTimer = "TimerID_OnChangeCameraClip";
constexpr std::string_view kBornJumpTimer = "Npc_Born_Jump_";
// The model reappears at the destination this long after the jump starts, in seconds.
constexpr float kBornJumpSeconds = 0.5f;
// Only the slow-motion mode that the assets call 2 changes the time scale.
constexpr int kScaleModeSlow = 2;
// A boss's death camera plays only within this ground distance of the local player, in metres.
constexpr float kBossDieCameraRange = 30;
// The arguments of the two scaled slow-motion events.
constexpr int kBossBreakScale = 2;
constexpr int kBossDeathScale = 3;

bool Quality(std::string_view level) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_Quality() == level;
}

bool CameraAnimationsOn() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_CameraAnimation();
}

bool StoryPlaying() {
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    return story && story->PlayCGing;
}

bool BlackScene() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    return camera && camera->IsBlackScene();
}

bool CameraAnimating() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    return camera && camera->IsCameraAnimation();
}

void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

}  // namespace

bool AnimatorComponent::PassesBossFilter() const {
    if (!UnitObject.As<NpcObject>()) return true;
    const int type = UnitObject->NpcType;
    return type == GameDefine::NPC_TYPE_BOSS || type == GameDefine::NPC_TYPE_NORMAL_BOSS ||
           type == GameDefine::NPC_TYPE_WORLD_BOSS;
}

// ---- Colour and the black fade

void AnimatorComponent::OnAnimatorColorGray(int delayResume) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (IsLocalPlayer(UnitObject) && camera) camera->StartColorGray(delayResume);
}

void AnimatorComponent::OnAnimatorColorRevert(int delayResume) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (IsLocalPlayer(UnitObject) && camera) camera->StartColorRevert(delayResume);
}

void AnimatorComponent::OnBlackCameraColor(std::string text) {
    if (!Quality(GameDefine::GameQuality::High) || !IsLocalPlayer(UnitObject) || BlackScene()) return;
    const Shared<SkillInfo> skill =
        UnitObject->SkillComponent ? SkillData::GetSkillInfo(UnitObject->SkillComponent->SkillId) : nullptr;
    if (skill && skill->mShowSpecial) StartBlackScene(std::move(text));
}

void AnimatorComponent::OnBossBlackCameraColor(std::string text) {
    if (Quality(GameDefine::GameQuality::High) && !BlackScene()) StartBlackScene(std::move(text));
}

void AnimatorComponent::StartBlackScene(std::string text) {
    const std::optional<List<int>> fields = ParseClipInts(text, 4);
    if (!fields) {
        LogManager::LogWarning("StartBlackScene ignores the text \"", text, "\"");
        return;
    }
    const List<int>& f = *fields;
    // The clips give the darkness that remains; the camera takes the mask's end alpha.
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->ShowPreview(f[0], f[1], f[2], 255 - f[3]);
}

// ---- The far clip plane

void AnimatorComponent::OnChangeCameraClip(std::string text) {
    if (!Quality(GameDefine::GameQuality::High) || !IsLocalPlayer(UnitObject) || BlackScene()) return;
    const Ref<CameraManager> manager = CameraManager::Instance();
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!manager || !manager->mCurrentCamera || !timers) return;
    const std::optional<List<float>> fields = ParseClipFloats(text, 2);
    if (!fields) {
        LogManager::LogWarning("OnChangeCameraClip ignores the text \"", text, "\"");
        return;
    }
    // A change while the first still runs keeps the distance from before the first: its timer, the only one that
    // runs, puts that back.
    if (!timers->HasTimer(kCameraClipTimer)) mCameraFar = manager->mCurrentCamera->farClipPlane;
    manager->mCurrentCamera->farClipPlane = (*fields)[0];
    timers->AddOnceTimer(kCameraClipTimer, (*fields)[1], {this, &AnimatorComponent::OnChangeCameraClipCallback}, {});
}

void AnimatorComponent::OnChangeCameraClipCallback(const List<Any>&) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (manager && manager->mCurrentCamera) manager->mCurrentCamera->farClipPlane = mCameraFar;
}

// ---- Slow motion

void AnimatorComponent::OnAnimatorScaleStartEvent(std::string text) {
    if (IsLocalPlayer(UnitObject)) StartAnimatorScale(std::move(text), 1);
}

void AnimatorComponent::OnBossWillAnimatorScaleStartEvent(std::string text) {
    if (UnitObject && PassesBossFilter()) StartAnimatorScale(std::move(text), kBossBreakScale);
}

void AnimatorComponent::OnBossDieAnimatorScaleStartEvent(std::string text) {
    if (!UnitObject || !PassesBossFilter() || !UnitObject->IsDead()) return;
    const Ref<RoleObject> role = LocalPlayer();
    if (role && role->SkillComponent) role->SkillComponent->OnSkillMovementCompleteCallback();
    StartAnimatorScale(std::move(text), kBossDeathScale);
}

void AnimatorComponent::StartAnimatorScale(std::string text, int scaleType) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (CameraAnimating() || !timers) return;
    // The text is checked before a lighter slow motion is removed: removing it and then refusing the text would leave
    // the time scale where that one had put it, with no timer left to set it back.
    const std::optional<List<float>> fields = ParseClipFloats(text, 3);
    if (!fields) {
        LogManager::LogWarning("StartAnimatorScale ignores the text \"", text, "\"");
        return;
    }
    const float scale = (*fields)[0];
    const float mode = (*fields)[1];
    const float seconds = (*fields)[2];
    if (scale < 0 || mode != kScaleModeSlow || !UnitObject) return;
    TimerWeight weight = TimerWeight0;
    if (scaleType == kBossDeathScale || scaleType == kBossBreakScale) {
        weight = scaleType == kBossDeathScale ? TimerWeight4 : TimerWeight2;
        if (timers->HasHighWeightTimer(weight)) return;
        timers->RemoveLowWeightTimer(weight);
    }
    GameTools::SetTimeScale(scale);
    timers->AddOnceTimerScale(seconds, weight);
}

// ---- Camera animations

void AnimatorComponent::OnCameraAnimationStartEvent(std::string text) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || !UnitObject || !CameraAnimationsOn() || StoryPlaying() || IsOtherPlayer(UnitObject)) return;
    if (UnitObject->DataObject && UnitObject->DataObject->QueryPropInt("PKModel") == 1 && camera->SetPvpSkillCamera())
        return;
    camera->StartCameraAnimation(std::move(text), UnitObject);
}

void AnimatorComponent::OnBossCameraAnimationStartEvent(std::string text) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || !UnitObject || !CameraAnimationsOn() || StoryPlaying() || camera->IsCameraAnimation()) return;
    camera->StartCameraAnimation(std::move(text), UnitObject);
}

void AnimatorComponent::OnBossDieCameraAnimationStartEvent(std::string text) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || !UnitObject || !CameraAnimationsOn() || StoryPlaying()) return;
    if (camera->IsCameraAnimation()) return camera->StopAllCameraAnimation();
    if (!PassesBossFilter()) return;
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !UnitObject->IsDead()) return;
    if (GameTools::Distance2D(role->Position(), UnitObject->Position()) > kBossDieCameraRange) return;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->PlayerAttack2Idle();
    camera->StartBossDieCameraAnimation(std::move(text), UnitObject);
}

void AnimatorComponent::BossDieCameraAttack2Idle() {
    if (isAttack()) SetBool(ActionDefine::Idle, true);
}

// ---- Visibility

void AnimatorComponent::OnAnimatorModelInvisiableStartEvent() {
    if (!IsAnyPlayer(UnitObject)) return;
    UnitObject->ShowModel(false);
    if (UnitObject && UnitObject->BuffComponent) UnitObject->BuffComponent->Show(false);
}

void AnimatorComponent::OnAnimatorModelInvisiableEndEvent() {
    if (!UnitObject) return;
    // Another player who is invisible by a buff stays hidden; the local player sees itself.
    if (!IsLocalPlayer(UnitObject) && UnitObject->BuffComponent &&
        UnitObject->BuffComponent->HasBuff(BuffType_16) != -1)
        return;
    if (!IsAnyPlayer(UnitObject)) return;
    if (!UnitObject->SelfVisible) UnitObject->ShowModel(true);
    if (UnitObject && UnitObject->BuffComponent) UnitObject->BuffComponent->Show(true);
}

void AnimatorComponent::ShadowCircleStatus(int flag) {
    if (UnitObject && (UnitObject->IsRole || UnitObject->IsPlayer || UnitObject->IsNpc))
        UnitObject->SetShadowCirleStatus(flag == 1);
}

void AnimatorComponent::OnLookAtChange(int bonePoint) {
    if (const Ref<RoleObject> role = UnitObject.As<RoleObject>()) role->ChangeLookAt(bonePoint == 1);
}

// ---- Ground and stun cues

void AnimatorComponent::OnStunCheckEvent() {
    if (!IsLocalPlayer(UnitObject)) return;
    if (UnitObject->BuffComponent && UnitObject->BuffComponent->HasBuff(BuffType_13) != -1) return;
    ForcePlayAction(std::string(ActionDefine::Idle), true);
}

void AnimatorComponent::OnGetHitGroundEndEvent() {
    if (!UnitObject) return;
    if (!UnitObject->IsDead()) return ForcePlayAction(std::string(ActionDefine::GetHitGroundUp), true);
    mCheckRelive = true;
    CheckDieGround();
}

void AnimatorComponent::OnGetDownEndEvent() {
    if (!UnitObject) return;
    if (!UnitObject->IsDead()) return ForcePlayAction(std::string(ActionDefine::GetDownUp), true);
    mCheckRelive = true;
    CheckDieGround();
}

void AnimatorComponent::CheckDieGround() {
    const Ref<NavMeshDataManager> navigation = NavMeshDataManager::Instance();
    if (!UnitObject || !navigation) return;
    Vector3 ground;
    if (navigation->GetGroundHeight(UnitObject->Position(), ground)) UnitObject->SetPosition(ground);
}

// ---- Combat cues

void AnimatorComponent::OnAttackUnRotateEvent(int frames) {
    const Ref<RoleControlManager> control = RoleControlManager::Instance();
    if (IsLocalPlayer(UnitObject) && control) control->SetUnRotate(frames);
}

void AnimatorComponent::OnHurtCompleteEvent() {
    if (IsLocalPlayer(UnitObject)) Raise(ClientEventDefine::Role_BeHurt, Any(false));
}

void AnimatorComponent::OnRollBackSkillStartEvent(float seconds) {
    mInRollBackTime = seconds;
    mLastRollBackTime = static_cast<float>(Time::RealNow());
}

void AnimatorComponent::OnAutoFightAttackCheck() {
    if (!UnitObject || UnitObject->mIsArrow) return;
    if (IsLocalPlayer(UnitObject)) Raise(ClientEventDefine::AutoFight_AttackCheck);
}

void AnimatorComponent::OnArrowAutoFight() {
    if (!IsLocalPlayer(UnitObject) || !UnitObject->AutoFightComponent) return;
    const int index = UnitObject->AutoFightComponent->ArrowSkillIndex();
    if (index == -1) return;
    Raise(ClientEventDefine::AutoFight_Skill, Any(index));
    if (UnitObject && UnitObject->AutoFightComponent) UnitObject->AutoFightComponent->ResetArrowAutoData();
}

// ---- The born jump

void AnimatorComponent::BornJump(float x, float y, float z, float orient) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!UnitObject || !timers) return;
    ForcePlayAction(std::string(ActionDefine::Born_Jump1), true);
    UnitObject->ShowModel(false);
    // The unit may leave and its model serve another before the timer runs out: the use rides along.
    timers->AddOnceTimer(std::string(kBornJumpTimer) + UnitObject->ObjectID, kBornJumpSeconds,
                         {this, &AnimatorComponent::BornJumpComplete},
                         {Any(x), Any(y), Any(z), Any(orient), Any(static_cast<int64_t>(UseCount()))});
}

void AnimatorComponent::BornJumpComplete(const List<Any>& args) {
    if (!UnitObject || !UnitObject->AnimatorComponent || args.Count() < 5) return;
    if (args[4].TryAs<int64_t>() != static_cast<int64_t>(UseCount())) return;
    if (const Ref<TimerManager> timers = TimerManager::Instance())
        timers->RemoveTimer(std::string(kBornJumpTimer) + UnitObject->ObjectID);
    UnitObject->ShowModel(true);
    UnitObject->SetPosition({args[0].As<float>(), args[1].As<float>(), args[2].As<float>()});
    UnitObject->RotateAroundY(args[3].As<float>(), true);
    ForcePlayAction(std::string(ActionDefine::Born_Jump2), true);
}

}  // namespace kage
