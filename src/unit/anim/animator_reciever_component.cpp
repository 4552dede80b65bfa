/*
 * Turns the events that animation clips raise on a model into sounds, trap callbacks, pooled
 * effects and a garment fade, and plays actions or swaps the controller on request. Effect events
 * carry their ids as text: PlayEach parses them and hands each id to a one-id player, and PlayInto
 * starts the effect and files it in the short or the long list. Those lists are shared by all
 * receivers, and a new action or a disable gives their effects back to the pool. While mIsCG is
 * set, the actions, effects and fade do nothing and the lists stay as they are.
 */
#include "unit/anim/animator_reciever_component.h"

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/any.h"
#include "common/log_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/anim/clip_event_rules.h"

namespace kage {
namespace {

constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kShowIdle = "ShowIdle";
constexpr std::string_view kGarmentShader = "Waiyi";
constexpr std::string_view kAlpha = "_Alpha";
// The garment fades in to this alpha.
constexpr float kGarmentAlpha = 0.25f;
constexpr int kRandomSoundDraws = 100;

// Looked up at the first call and kept, so the search by name is not repeated for each effect.
int ModelViewLayer() {
    static const int layer = Layers::Find("ModelView");
    return layer;
}

void GiveBack(const Ref<SceneObject>& effect) {
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(effect, false);
}

// The list is emptied before the first effect goes back, so the loop runs over its own copy. Null
// entries are effects destroyed meanwhile, and are skipped.
void GiveBackAll(List<Ref<SceneObject>>& effects) {
    for (const Ref<SceneObject>& effect : std::exchange(effects, {})) {
        if (effect) GiveBack(effect);
    }
}

bool ViewShown(const Ref<GUIManager>& gui, std::string_view name) {
    const Ref<IView> view = gui->GetView(name);
    return view && view->InShow();
}

}  // namespace

AnimatorRecieverComponent::AnimatorRecieverComponent() = default;

void AnimatorRecieverComponent::OnCreated() {
    // Alpha added per frame, not per second: the fade to 0.25 takes 25 frames, about 0.4 seconds
    // at 60 frames a second.
    mWeiyi_Speed = 0.01f;
    mAnimator = Object()->GetComponent<Animator>();
    if (mAnimator) return;
    mAnimator = Object()->GetComponentInChildren<Animator>(true);
    // Only an animator found on a child gets here. Its first controller is cached by name, so
    // ForcePlayAction can return to it without a load.
    if (mAnimator && mAnimator->Controller())
        mCachedController.TryAdd(mAnimator->Controller()->name, mAnimator->Controller());
}

void AnimatorRecieverComponent::OnDisabled() {
    // Comes before the cleanup, so that an effect arriving late finds this receiver out of use and
    // is not added to a list just emptied.
    EndUse();
    mCachedController.Clear();
    DestroyEffect();
    DestroyLongEffect();
}

// ---- Calls

void AnimatorRecieverComponent::PlayAction(std::string actionName) {
    if (mIsCG || !mAnimator || actionName.empty()) return;
    // Clears the effects of the previous action before the new one starts, so that effects raised
    // by the new clip are not swept away with them.
    DestroyEffect();
    mAnimator->Play(actionName, Animator::kAnyLayer, 0.0f);
    // A step of zero time, which applies the new state now instead of at the next update.
    mAnimator->Update(0);
}

void AnimatorRecieverComponent::ForcePlayAction(std::string animatorName) {
    // Works only out of the idle state, so a request during a show or another action is ignored.
    if (mIsCG || !mAnimator || animatorName.empty() || !mAnimator->CurrentState(0).IsName(kIdle)) return;
    // Entries are keyed by the controller's own name, so a loaded one is found again only if that
    // name equals the requested one.
    if (const Shared<AnimatorController>* cached = mCachedController.Find(animatorName)) {
        mAnimator->SetController(*cached);
    } else if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(ResourcesDefine::mAnimatorPath + animatorName,
                             {this,
                              [this](const Any& asset, const Any&) {
                                  const Shared<AnimatorController> controller = asset.As<Shared<AnimatorController>>();
                                  // The load may finish later, so the animator is checked again
                                  // along with the asset.
                                  if (!controller || !mAnimator) return;
                                  mAnimator->SetController(controller);
                                  mCachedController.TryAdd(controller->name, controller);
                              }},
                             {}, IResExtend::Controller, true, false);
    }
    DestroyEffect();
    if (mAnimator) mAnimator->Play(kShowIdle, 0);
}

bool AnimatorRecieverComponent::IsAnimName(std::string actionName) {
    // Looks on the object itself only, unlike OnCreated, which also searches the children.
    if (!mAnimator) mAnimator = Object()->GetComponent<Animator>();
    return mAnimator && mAnimator->CurrentState(0).IsName(actionName);
}

void AnimatorRecieverComponent::DestroyEffect() {
    if (!mIsCG) GiveBackAll(mEffectList);
}

void AnimatorRecieverComponent::DestroyLongEffect() {
    if (!mIsCG) GiveBackAll(mLongEffectList);
}

// ---- Sounds

void AnimatorRecieverComponent::PlaySound(int sound) const {
    // The same id goes to both sound systems, and either is skipped if it does not exist.
    if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
        sounds->PlayAudio(sound, Ref<IUnitObject>(), false, nullptr);
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->PlayAudio(sound, Object());
}

void AnimatorRecieverComponent::OnIVewAnimatorRandomSound(std::string param) {
    // The dictionary is a member that the parser fills, so entries from the previous event have to
    // go first.
    randomSoundDic.Clear();
    int skipped = 0;
    const List<RandomSoundRange> ranges = ParseRandomSounds(param, randomSoundDic, skipped);
    if (skipped > 0) LogManager::LogWarning("OnIVewAnimatorRandomSound skips ", skipped, " entries of \"", param, "\"");
    if (ranges.IsEmpty()) return;
    // The draw may match no range, and then the event stays silent.
    if (const std::optional<int> sound = PickRandomSound(ranges, Random::Range(0, kRandomSoundDraws))) {
        PlaySound(*sound);
    }
}

void AnimatorRecieverComponent::OnPartnerBornSound(int sound) {
    if (mIsCG) return;
    const Ref<GUIManager> gui = GUIManager::Instance();
    // Mutes the sound while the info panel is open without its partner view. With no GUI manager
    // the sound plays.
    if (gui && ViewShown(gui, "CheckInfoPanel") && !ViewShown(gui, "CheckInfoPartnerViewPanel")) return;
    PlaySound(sound);
}

void AnimatorRecieverComponent::OnAnimatorSound(int sound) {
    if (!mIsCG) PlaySound(sound);
}

void AnimatorRecieverComponent::OnAnimatorSound3D(int sound) {
    if (mIsCG) return;
    if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
        sounds->PlayAudio(sound, Transform()->Position(), false, nullptr);
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->PlayAudio(sound, Object());
}

// ---- Traps

void AnimatorRecieverComponent::OnTrapStartEvent() {
    // Called through a copy, so the callback may replace or clear mStartCallBack while it runs.
    const Callback call = mStartCallBack;
    if (call) call();
}

void AnimatorRecieverComponent::OnTrapEndEvent() {
    const Callback call = mEndCallBack;
    if (call) call();
}

// ---- Effects

void AnimatorRecieverComponent::PlayInto(int id, EffectKind kind, bool loop, List<Ref<SceneObject>>& list, int layer) {
    // The effect arrives through a callback, so callers cannot count on the list being filled on
    // return. A negative layer leaves the effect on the layers it has.
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (mIsCG || !effects) return;
    // The lists are static, and outlive this receiver; a late effect for a receiver that is gone, or disabled since,
    // goes back at once.
    const UseRef<AnimatorRecieverComponent> use(this);
    const EffectCallBack keep = [use, &list, layer](Ref<SceneObject> effect) {
        if (!effect) return;
        if (!use) return GiveBack(effect);
        list.Add(effect);
        if (layer >= 0) GameTools::SetLayer(effect->Transform(), layer);
    };
    const Ref<SceneTransform> at = Transform();
    if (kind == EffectKind::Device) {
        effects->PlayEffectDeviceQuality(at->Position(), id, at, loop, keep);
    } else {
        effects->PlayEffect(at->Position(), id, at, loop, keep);
    }
}

void AnimatorRecieverComponent::PlayEach(std::string_view event, std::string_view ids, Play play, Clean clean) {
    if (mIsCG) return;
    // Parsed before anything is cleaned: text that fails to parse is logged, and the effects
    // already playing stay.
    const std::optional<List<int>> parsed = ParseClipIds(ids);
    if (!parsed) {
        LogManager::LogWarning(event, " ignores the text \"", ids, "\"");
        return;
    }
    // Runs once before the loop, so several ids in one event do not remove each other.
    if (clean) (this->*clean)();
    for (const int id : *parsed) (this->*play)(id);
}

// Adds to the list without clearing it; only the text form below clears first.
void AnimatorRecieverComponent::PlayEffectById(int id) {
    PlayInto(id, EffectKind::Budgeted, false, mEffectList, ModelViewLayer());
}

void AnimatorRecieverComponent::PlayEffect(std::string ids) {
    PlayEach("PlayEffect", ids, &AnimatorRecieverComponent::PlayEffectById, &AnimatorRecieverComponent::DestroyEffect);
}

void AnimatorRecieverComponent::PlayEffectById2(int id) {
    // Differs from PlayEffectById only in the layer: the effect layer instead of the model view.
    PlayInto(id, EffectKind::Budgeted, false, mEffectList, Layers::kEffect);
}

void AnimatorRecieverComponent::PlayEffect2(std::string ids) {
    PlayEach("PlayEffect2", ids, &AnimatorRecieverComponent::PlayEffectById2,
             &AnimatorRecieverComponent::DestroyEffect);
}

void AnimatorRecieverComponent::PlayDeviceEffectById(int id) {
    PlayInto(id, EffectKind::Device, false, mEffectList, ModelViewLayer());
}

void AnimatorRecieverComponent::PlayDeviceEffect(std::string ids) {
    PlayEach("PlayDeviceEffect", ids, &AnimatorRecieverComponent::PlayDeviceEffectById,
             &AnimatorRecieverComponent::DestroyEffect);
}

void AnimatorRecieverComponent::PlayLongEffectById(int id) {
    PlayInto(id, EffectKind::Budgeted, true, mLongEffectList, ModelViewLayer());
}

void AnimatorRecieverComponent::PlayLongEffect(std::string ids) {
    if (mIsCG) return;
    // A long effect destroyed with its scene would otherwise block long effects for the rest of the session.
    mLongEffectList.RemoveIf([](const Ref<SceneObject>& effect) { return !effect; });
    // A long effect still alive keeps the new one out, so a repeated event does not restart the
    // loop.
    if (!mLongEffectList.IsEmpty()) return;
    PlayEach("PlayLongEffect", ids, &AnimatorRecieverComponent::PlayLongEffectById,
             &AnimatorRecieverComponent::DestroyLongEffect);
}

void AnimatorRecieverComponent::PlayDeviceLongEffectById(int id) {
    PlayInto(id, EffectKind::Device, true, mLongEffectList, ModelViewLayer());
}

void AnimatorRecieverComponent::PlayDeviceLongEffect(std::string ids) {
    // Has no such block: each event gives back the running long effects and starts its own.
    PlayEach("PlayDeviceLongEffect", ids, &AnimatorRecieverComponent::PlayDeviceLongEffectById,
             &AnimatorRecieverComponent::DestroyLongEffect);
}

// ---- The garment fade

void AnimatorRecieverComponent::OnPartnerWYEffect() {
    if (mIsCG) return;
    mWeiyi_Alpha = 0;
    mWeiyi_Playing = false;
    if (mWeiyi_mat) mWeiyi_mat->SetFloat(kAlpha, 0);
    // The search runs only until a renderer is found; later events reuse the material kept from
    // it. The first material whose shader name contains the garment name is taken.
    if (!mSmr) {
        mSmr = Object()->GetComponentInChildren<SkinnedMeshRenderer>(true);
        if (mSmr) {
            for (const Shared<Material>& material : mSmr->SharedMaterials()) {
                if (material && material->GetShader() &&
                    material->GetShader()->Name().find(kGarmentShader) != std::string::npos) {
                    mWeiyi_mat = material;
                    break;
                }
            }
        }
    }
    // Set even if no material was found; OnFrame then returns early and nothing fades.
    mWeiyi_Playing = true;
}

void AnimatorRecieverComponent::OnFrame() {
    if (mIsCG || !mWeiyi_Playing || !mWeiyi_mat) return;
    mWeiyi_Alpha += mWeiyi_Speed;
    // A hundredth added 25 times falls a rounding short of the quarter.
    if (mWeiyi_Alpha >= kGarmentAlpha - 1e-4f) {
        // Clamped so that the fade ends on exactly the target, whatever the rounding.
        mWeiyi_Alpha = kGarmentAlpha;
        mWeiyi_Playing = false;
    }
    // Written after the flag is cleared, so the last frame still hands the final alpha to the
    // material.
    mWeiyi_mat->SetFloat(kAlpha, mWeiyi_Alpha);
}

}  // namespace kage
