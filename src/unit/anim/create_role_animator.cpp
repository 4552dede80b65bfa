/*
 * Answers the clip events of a model on the role creation and selection screens: effects, sounds,
 * weapons, camera blur and the idle animation. Effects are requested by id through PlayEffectById
 * and arrive in EffectComplete, which gathers them in mEffect until DestroyEffect hands them back
 * to the pool. mIsLoop and mOnece act as gates, so that a clip that repeats does not start its
 * looping effect or its one-time sound again; disabling the component opens both.
 */
#include "unit/anim/create_role_animator.h"

#include <charconv>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "camera/kotrel_depth_of_field.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "unit/anim/create_weapon_component.h"

namespace kage {
namespace {

constexpr std::string_view kCreateCamera = "Root/Camera911/CameraCreate(Clone)";
constexpr std::string_view kCreateIdle = "Appear";
constexpr std::string_view kChooseIdle = "NormalIdle";

struct AppearEffects {
    std::string_view role;
    List<int> effects;
};
const List<AppearEffects>& AppearTable() {
    static const List<AppearEffects> table{
        {"luoli", {65320208}},
        {"shaonian", {65310108}},
        {"yujie", {65320408}},
        {"zhengtai", {65312001, 65312002}},
    };
    return table;
}

List<std::string> SplitText(std::string_view text) {
    List<std::string> parts;
    // Empty fields are kept: "a,,b" gives three parts, and an empty text gives one empty part, so
    // the result has at least one entry.
    while (true) {
        const size_t comma = text.find(',');
        parts.Add(std::string(text.substr(0, comma)));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

// Text that is not a number plays id 0, which the effect table lacks.
int IdOf(std::string_view text) {
    int id = 0;
    // Reading stops at the first character that does not fit, so "12ab" gives 12, while a leading
    // space gives 0.
    if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc()) return 0;
    return id;
}

}  // namespace

void CreateRoleAnimator::OnCreated() {
    mAnimator = GetComponent<Animator>();
    mWeaponCom = GetComponent<CreateWeaponComponent>();
}

void CreateRoleAnimator::OnDisabled() {
    // Opens both gates, so the next time the model is shown its one-time sound and looping effect
    // can start again.
    mOnece = true;
    mIsLoop = true;
    DestroyEffect();
}

void CreateRoleAnimator::OnDestroyed() {
    DestroyEffect();
    mDepth = nullptr;
    mAnimator = nullptr;
}

void CreateRoleAnimator::ForcePlayAction(std::string actionName) {
    if (actionName.empty() || !mAnimator) return;
    // A state that is already playing is started over from time 0, and the zero-length update
    // applies its first pose at once instead of on the next frame.
    if (mAnimator->CurrentState(0).IsName(actionName)) {
        mAnimator->Play(actionName, Animator::kAnyLayer, 0.0f);
        mAnimator->Update(0);
        return;
    }
    mAnimator->Play(actionName);
}

bool CreateRoleAnimator::IsAnimName(std::string actionName) {
    // Fetched here as well, so that the question can be asked before OnCreated has run.
    if (!mAnimator) mAnimator = GetComponent<Animator>();
    return mAnimator && mAnimator->CurrentState(0).IsName(actionName);
}

void CreateRoleAnimator::PlayAppearEffect() {
    if (mRoleName.empty()) return;
    DestroyEffect();
    for (const AppearEffects& row : AppearTable()) {
        // A role name that is not in the table plays nothing, but the earlier effects are gone by
        // then; "zhengtai" starts two effects.
        if (row.role != mRoleName) continue;
        for (const int id : row.effects) PlayEffectById(id, false);
    }
}

void CreateRoleAnimator::EffectComplete(Ref<SceneObject> go) {
    if (!go) return;
    GameTools::SetLayer(go->Transform(), Layers::kPlayer);
    // One that arrives after DestroyEffect is kept too, and goes with the next.
    mEffect.Add(go);
}

void CreateRoleAnimator::DestroyEffect() {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // The list is emptied before the first object goes back, so a nested call finds nothing to
    // return a second time.
    for (const Ref<SceneObject>& effect : std::exchange(mEffect, {})) {
        if (pool && effect) pool->AddPool(effect, false);
    }
}

void CreateRoleAnimator::PlayEffectById(int effectId, bool loop) {
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayEffect(Transform()->Position(), effectId, Transform(), loop,
                            EffectCallBack(this, &CreateRoleAnimator::EffectComplete));
}

void CreateRoleAnimator::SetFinishCall(Action func) { mFunc = std::move(func); }

void CreateRoleAnimator::PlayEffect(std::string effectStr) {
    // Opens the gate for PlayLoopEffect: the loop's effects are cleared next, so a later loop
    // event has to be able to start them again.
    mIsLoop = true;
    DestroyEffect();
    for (const std::string& id : SplitText(effectStr)) PlayEffectById(IdOf(id), false);
}

void CreateRoleAnimator::PlayLongEffect(std::string effectStr) {
    // Unlike PlayEffect, this leaves running effects in place and adds its own to them.
    mIsLoop = true;
    for (const std::string& id : SplitText(effectStr)) PlayEffectById(IdOf(id), false);
}

void CreateRoleAnimator::PlayLoopEffect(std::string effectStr) {
    // A looping clip raises this event on each pass; without the gate, every pass would destroy
    // the effect and start it afresh.
    if (!mIsLoop) return;
    mIsLoop = false;
    DestroyEffect();
    for (const std::string& id : SplitText(effectStr)) PlayEffectById(IdOf(id), true);
}

void CreateRoleAnimator::IdleFrame() {
    ++mIdleFrame;
    // Acts on every second call: the first only counts, the second plays the idle state, chosen by
    // mState.
    if (mIdleFrame % 2 != 0) return;
    ForcePlayAction(std::string(mState == State::CreateRole_Create ? kCreateIdle : kChooseIdle));
}

void CreateRoleAnimator::PlaySound(int sound) {
    // The id is offered to both sound managers, and either may be absent without silencing the
    // other.
    if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
        sounds->PlayAudio(sound, Ref<IUnitObject>(), false, nullptr);
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->PlayAudio(sound, Object());
}

void CreateRoleAnimator::OnAnimatorSound(int sound) { PlaySound(sound); }

void CreateRoleAnimator::OnOneceSound(int sound) {
    if (!mOnece) return;
    PlaySound(sound);
    mOnece = false;
}

void CreateRoleAnimator::FinishCall() {
    // Calls a copy, so the callback may set another one through SetFinishCall while it is still
    // running.
    const Action call = mFunc;
    if (call) call();
}

void CreateRoleAnimator::OnShowWeaponEvent(std::string param) {
    if (!mWeaponCom) return;
    for (const std::string& name : SplitText(param)) mWeaponCom->ShowWeapon(name);
}

void CreateRoleAnimator::OnHideWeaponEvent() {
    if (mWeaponCom) mWeaponCom->HideAllWeapon();
}

void CreateRoleAnimator::OnWeaponAnimatorEvent(std::string param) {
    if (!mWeaponCom) return;
    const List<std::string> parts = SplitText(param);
    // Takes two fields, passed on in the order written; a text with fewer is ignored, and fields
    // after the second are not used.
    if (parts.Count() >= 2) mWeaponCom->PlayWeaponAnimator(parts[0], parts[1]);
}

void CreateRoleAnimator::OnArrowJZEvent(std::string action) {
    if (mWeaponCom) mWeaponCom->ArrowJZEvent(action);
}

void CreateRoleAnimator::OnJumpFinish() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::CreateRoleJumpFinish);
}

void CreateRoleAnimator::OnFadeInDepthOfField(int frame) {
    // The camera may not exist yet when the model is created, so it is looked up at the event; if
    // it is not found, the fade is skipped and the next event looks again.
    FindCamera();
    if (!mDepth) return;
    mDepth->SetEnabled(true);
    mDepth->OnFadeInDepthOfField(frame);
}

void CreateRoleAnimator::OnFadeOutDepthOfField(int frame) {
    FindCamera();
    if (mDepth) mDepth->OnFadeOutDepthOfField(frame);
}

void CreateRoleAnimator::FindCamera() {
    // Once found, the component is kept, which saves the search by path on later fades.
    if (mDepth) return;
    if (const Ref<SceneObject> camera = SceneObject::Find(kCreateCamera))
        mDepth = camera->GetComponent<KotrelDepthOfField>();
}

}  // namespace kage
