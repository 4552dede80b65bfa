/*
 * Plays effects by path and drives the manager's update and teardown. PlayPath takes a pooled
 * instance and finishes within the call, or packs its arguments into a PlayRequest that travels
 * with the asset load to LoadEffectISkillEffectComplete. Both routes then find the effect
 * component, start it, place the instance and answer the callback, in that order.
 */
#include "fx/effect_manager.h"

#include "base/errors.h"
#include "fx/effect_path.h"
#include "fx/skill_effect.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {

// Everything a play needs once its template has loaded, which may be frames later.
struct EffectManager::PlayRequest {
    Ref<IUnitObject> sender;
    Ref<SceneTransform> t;
    Vector3 pos;
    bool bandP = false;
    bool bandR = false;
    std::string path;
    bool loop = false;
    EffectCallBack callback;
    float angle = 0;
    float pTime = 0;
    float offsetY = 0;
    bool isEmptyEffect = false;
    bool isSkill = false;
};

namespace {

void Start(ISkillEffect& effect, float pTime, const Ref<IUnitObject>& sender, bool loop, bool isSkill,
           bool isEmptyEffect) {
    effect.SetDestroyTime(pTime);
    effect.SetSender(sender);
    // Set after pTime so that it wins: a looping play with a pTime of 3 still gets kLoopSeconds.
    if (loop) effect.SetDestroyTime(EffectManager::kLoopSeconds);
    effect.SetIsSkill(isSkill);
    effect.SetIsEmptyEffect(isEmptyEffect);
}

// At `t` when it still exists, else at `pos`.
void Place(SceneObject& instance, ISkillEffect& effect, const Ref<SceneTransform>& t, Vector3 pos, bool bandP,
           bool bandR, float angle, float offsetY) {
    const Ref<SceneTransform> own = instance.Transform();
    // Without a transform only the position is set: the angle, the offset and both band flags have
    // no effect.
    if (!t) {
        own->SetPosition(pos);
        return;
    }
    // The offset is along the world's vertical: a transform at height 2 with an offset of 1.5 puts
    // the effect at 3.5.
    own->SetPosition(t->Position() + Vector3{0, offsetY, 0});
    own->SetRotation(GameTools::GetRotationY(t->Rotation()));
    if (angle != 0) own->Rotate({0, angle, 0});
    // bandR counts only together with bandP, since this return comes before both are handed over.
    if (!bandP) return;
    effect.SetBandTransform(t);
    effect.SetBandP(true);
    effect.SetBandR(bandR);
}

void Answer(const EffectCallBack& callback, const Ref<SceneObject>& instance) {
    if (!callback) return;
    const EffectCallBack call = callback;
    Guarded(typeid(EffectManager), "PlayEffect callback", [&] { call(instance); });
}

// Adds the component only where the instance has none, so replaying a pooled instance does not
// give it a second one.
Ref<ISkillEffect> EffectOf(SceneObject& instance) {
    const Ref<ISkillEffect> effect = instance.GetComponent<ISkillEffect>();
    return effect ? effect : instance.AddComponent<ISkillEffect>();
}

}  // namespace

void EffectManager::OnUpdate() {
    UpdateSkill();
    UpdateEffect();
}

void EffectManager::UnLoad() {
    ClearSkillSteps();
    // The member list is emptied before the first OnDestroy, so an effect that removes itself from
    // it cannot disturb this loop.
    for (const Shared<IEffect>& effect : std::exchange(mEffects, {})) effect->OnDestroy();
}

void EffectManager::PlayEffect(Ref<IUnitObject> sender, Ref<SceneTransform> t, Vector3 pos, bool bandP, bool bandR,
                               std::string path, bool loop, EffectCallBack callback, float angle, float pTime,
                               float offsetY, bool isEmptyEffect, bool isSkill) {
    PlayPath(sender, t, pos, bandP, bandR, path, loop, std::move(callback), angle, pTime, offsetY, isEmptyEffect,
             isSkill);
}

void EffectManager::PlayPath(Ref<IUnitObject> sender, Ref<SceneTransform> t, Vector3 pos, bool bandP, bool bandR,
                             const std::string& path, bool loop, EffectCallBack callback, float angle, float pTime,
                             float offsetY, bool isEmptyEffect, bool isSkill) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // An empty path skips the pool and goes on to the loader.
    if (pool && !path.empty() && pool->InPool(path)) {
        const Ref<SceneObject> instance = pool->GetPool(path);
        // Detached from its parent before Place gives it a world position.
        instance->Transform()->SetParent(nullptr);
        const Ref<ISkillEffect> effect = EffectOf(*instance);
        effect->ResetTime();
        Start(*effect, pTime, sender, loop, isSkill, isEmptyEffect);
        Place(*instance, *effect, t, pos, bandP, bandR, angle, offsetY);
        GameTools::ResumeEffect(instance->Transform());
        return Answer(callback, instance);
    }
    const Ref<IResManager> resources = IResManager::Instance();
    // Without a resource manager the play is dropped and the callback is not called.
    if (!resources) return;
    PlayRequest request{sender, t,     pos,     bandP,         bandR,  std::move(path), loop, std::move(callback),
                        angle,  pTime, offsetY, isEmptyEffect, isSkill};
    // Copied out first, because the same call that reads the path also moves the request away.
    const std::string requested = request.path;
    resources->LoadAsset(requested, {this, &EffectManager::LoadEffectISkillEffectComplete}, Any::Of(std::move(request)),
                         IResExtend::Prefab, true, true);
}

void EffectManager::LoadEffectISkillEffectComplete(const Any& asset, const Any& userObject) {
    const std::optional<PlayRequest> request = userObject.TryAs<PlayRequest>();
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!request) return;
    // A template that failed to load is reported by its path, and the callback gets no answer.
    if (!original) return ReportMissingTemplate(request->path);

    const Ref<SceneObject> instance = SceneObject::Instantiate(original);
    GameTools::ResumeTrailRenderer(instance->Transform());
    const Ref<ISkillEffect> effect = EffectOf(*instance);
    Start(*effect, request->pTime, request->sender, request->loop, request->isSkill, request->isEmptyEffect);
    Place(*instance, *effect, request->t, request->pos, request->bandP, request->bandR, request->angle,
          request->offsetY);
    // Named before the callback runs, so the receiver already sees the path as the instance's
    // name.
    instance->SetName(request->path);
    Answer(request->callback, instance);
}

}  // namespace kage
