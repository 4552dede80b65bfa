/*
 * Replays, hides and steers visual effects that live in the scene tree. ResumeEffect is the full
 * replay: it walks the tree, switches objects on, restarts particles and clips, and ends each node
 * with ResetEffectPlayback, which rewinds the other animations on that one object. The methods
 * that take an object or transform from the caller do nothing on null, so an effect that is
 * already gone needs no check before the call.
 */
#include "camera/box_rain.h"
#include "camera/cel_shading_light.h"
#include "common/log_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "fx/authored_animations.h"
#include "fx/fly_to_role.h"
#include "fx/nc_delay.h"
#include "fx/nc_visible.h"
#include "game_tools/game_tools.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Calls the method on the object's T, if there is such an object and it has one.
template <class T, class... Arguments>
void CallOn(Ref<SceneObject> object, void (T::*method)(Arguments...), Arguments... arguments) {
    if (const Ref<T> component = object ? object->GetComponent<T>() : nullptr) (*component.*method)(arguments...);
}

}  // namespace

void GameTools::HideAllUIEffect(Ref<SceneTransform> trans, bool show) {
    if (!trans) return;
    for (const Ref<Component> part : trans->Object()->GetComponentsInChildren<Component>()) {
        // Only the layer changes, so the effects stay active and go on running while hidden. The
        // whole subtree of a matching object moves with it, including parts that are neither
        // particles nor curves.
        if (part.As<ParticleSystem>() || part.As<CurveAnimation>())
            SetTransformLayer(part->Object(), show ? "UI" : "InVisible");
    }
}

void GameTools::ResetEffectPlayback(Ref<SceneObject> effect, bool bResetParent) {
    if (!effect) return;
    if (bResetParent && effect->Transform()->Parent()) effect->Transform()->SetParent(nullptr);
    // A pooled effect is switched on before the check for duplicators, so it is shown even when
    // its replay is refused.
    if (const Ref<NcVisible> visible = effect->GetComponent<NcVisible>(); visible && visible->mPoolShow) {
        SetActiveBetter(effect, true);
    }
    if (effect->GetComponentInChildren<EffectDuplicator>()) {
        return LogManager::Log(effect->Name(), ": an effect that duplicates itself cannot be replayed");
    }

    // These reach components on the effect itself, not on its children; ResumeEffect covers a tree
    // by calling this for each node.
    CallOn(effect, &SpriteSheetAnimation::Rewind);
    CallOn(effect, &CurveAnimation::Rewind);
    CallOn(effect, &TextureScrollAnimation::Rewind);
    CallOn(effect, &TrailRenderer::Clear);
    CallOn(effect, &NcDelay::ResetDelay);
}

void GameTools::ResumeEffect(Ref<SceneTransform> t) {
    if (!t) return;
    const Ref<SceneObject> object = t->Object();
    // Objects directly below a delay are left for it to show; switching them on here would skip
    // the wait. Their own children are still visited.
    const bool isShownLater = t->Parent() && t->Parent()->GetComponent<NcDelay>();
    if (!isShownLater) object->SetActive(true);
    // By index: a child that switches on may change the tree, and a replay from the pool should make no list.
    for (int i = 0; i < t->ChildCount(); ++i) ResumeEffect(t->GetChild(i));

    if (const Ref<ParticleSystem> particles = object->GetComponent<ParticleSystem>()) {
        // Old particles go first, or they would mix with the new run. Each child has already had
        // its own call above.
        particles->Clear(false);
        particles->Play(false);
    }
    if (const Ref<ClipPlayer> clips = object->GetComponent<ClipPlayer>()) {
        clips->Rewind();
        clips->Play();
    }
    // The parent must be kept here: passing true would detach every node and take the tree apart
    // during the replay.
    ResetEffectPlayback(object, false);
}

void GameTools::ResumeTrailRenderer(Ref<SceneTransform> t) {
    if (!t) return;
    // Without this, a trail moved to a new place would draw a streak from its old one.
    for (const Ref<TrailRenderer> trail : t->Object()->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
}

void GameTools::StopSpriteSheetAnimation(Ref<SceneObject> ncObject, int stopIndex) {
    CallOn(ncObject, &SpriteSheetAnimation::ShowFrame, stopIndex);
}

void GameTools::PlaySpriteSheetAnimation(Ref<SceneObject> ncObject) {
    CallOn(ncObject, &SpriteSheetAnimation::PlayNormally);
}

void GameTools::AddFlyToRole(Ref<SceneObject> go) {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !go) return;
    const Ref<FlyToRole> flight = go->AddComponent<FlyToRole>();
    // Follows the player's transform, not a fixed point, so the flight can track a player who
    // moves. Nothing is added when there is no local player.
    flight->target = player->Transform();
    flight->bDestroyObject = true;
}

void GameTools::OpenOrCloseRain(bool open) {
    // A scene may have no rain, and then there is nothing to switch.
    if (const Ref<BoxRain> rain = BoxRain::Instance()) rain->Object()->SetActive(open);
}

void GameTools::RegisterActiveLight(Ref<CelShadingLight> light) { CelShadingLight::RegisterActiveLight(light); }

}  // namespace kage
