// Skill warnings and the transfer effect.
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "fx/authored_animations.h"
#include "fx/effect_manager.h"
#include "fx/effect_path.h"
#include "fx/skill_effect.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// Looked up below a warning's root. A template without this child keeps the duration it has.
constexpr std::string_view kCurveChild = "w1/p";
constexpr std::string_view kMissingRow = "play effect null:";

}  // namespace

// What a warning needs once its template has loaded.
struct EffectManager::WarningRequest {
    // Serves as the pool key and the load path, and a newly loaded instance is named after it.
    std::string path;
    Ref<IUnitObject> sender;
    // The unit it stands on; the position form has none.
    Ref<IUnitObject> placement;
    float time = 0;
    float angle = 0;
    Vector3 vec;
    // Turns and stretches the warning along the line from the sender to vec; read in the position
    // form only.
    bool isWarningPath = false;
};

namespace {

// Position and rotation are set outright before the turn, so the angle counts from the unit's
// rotation and not from whatever a pooled instance was left with.
void StandOn(SceneTransform& own, const IUnitObject& unit, float angle) {
    own.SetPosition(unit.Position());
    own.SetRotation(GameTools::GetRotationY(unit.Rotation()));
    if (angle != 0) own.Rotate({0, angle, 0});
}

void StandAt(SceneTransform& own, const IUnitObject& sender, Vector3 vec, bool isWarningPath) {
    own.SetPosition(vec);
    own.SetRotation(GameTools::GetRotationY(sender.Rotation()));
    if (!isWarningPath) return;
    // Heights are ignored: a sender at (0, 2, 0) and a point (3, 5, 4) give the direction (3, 0,
    // 4), so the warning is scaled to 5 along z. It still stands at the point itself, height 5
    // included.
    const Vector3 from = sender.Position();
    const Vector3 direction = Vector3{vec.x, from.y, vec.z} - from;
    // A point on the sender's own spot has no direction; it faces no way in particular.
    own.SetRotation(direction.Magnitude() > 0 ? Quaternion::LookRotation(direction) : Quaternion::Identity());
    own.SetLocalScale({1, 1, direction.Magnitude()});
}

}  // namespace

// Both the pooled and the freshly loaded instance pass through here, so what every warning needs
// belongs here and not in one of the two branches.
void EffectManager::StartWarning(ISkillEffect& effect, const WarningRequest& request) {
    effect.SetDestroyTime(request.time);
    effect.SetWarning(true);
    effect.SetSender(request.sender);
}

// A set placement selects the unit form, otherwise vec is used. The position form dereferences the
// sender, so callers must have checked it.
void EffectManager::PlaceWarning(SceneObject& instance, const WarningRequest& request) {
    SceneTransform& own = *instance.Transform();
    if (request.placement) return StandOn(own, *request.placement, request.angle);
    StandAt(own, *request.sender, request.vec, request.isWarningPath);
}

void EffectManager::PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time) {
    PlayWarning({.sender = sender, .placement = sender, .time = time}, effectId,
                &EffectManager::LoadWarningEffectComplete1);
}

// The angle is added to the sender's own rotation; 0 gives the same result as the form without it.
void EffectManager::PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time, float angle) {
    PlayWarning({.sender = sender, .placement = sender, .time = time, .angle = angle}, effectId,
                &EffectManager::LoadWarningEffectComplete3);
}

// A null target falls back to the sender. The sender is still the one handed to the effect,
// whichever unit the warning stands on.
void EffectManager::PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time, Ref<IUnitObject> target) {
    PlayWarning({.sender = sender, .placement = target ? target : sender, .time = time}, effectId,
                &EffectManager::LoadWarningEffectComplete1);
}

// Leaves placement unset, which is what makes PlaceWarning use vec; the completion passed here
// must therefore be the one that does not ask for a placement.
void EffectManager::PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time, Vector3 vec,
                                      bool isWarningPath) {
    PlayWarning({.sender = sender, .time = time, .vec = vec, .isWarningPath = isWarningPath}, effectId,
                &EffectManager::LoadWarningEffectComplete2);
}

// Plays from the pool at once if it can; otherwise the template is loaded and `complete` does the
// same work later. The row is looked up before the sender is tested, so a missing row is logged
// even for a null sender.
void EffectManager::PlayWarning(WarningRequest request, int effectId, LoadCompletion complete) {
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId);
    if (!row) {
        if (FirstMissingRow(effectId)) LogManager::Log(kMissingRow, effectId);
        return;
    }
    if (!request.sender) return;
    request.path = ResourcesDefine::GetSkillEffectPath() + row->mSkillEffectPath;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(request.path)) {
        const Ref<SceneObject> instance = pool->GetPool(request.path);
        // Detached before it is placed, so that the local scale StandAt may set is relative to no
        // parent.
        instance->Transform()->SetParent(nullptr);
        // One filed by something else may lack the component, and would then never end.
        Ref<ISkillEffect> effect = instance->GetComponent<ISkillEffect>();
        if (!effect) effect = instance->AddComponent<ISkillEffect>();
        // Resetting and resuming happen in this branch only: the instance comes from the pool,
        // while CompleteWarning works on a new copy.
        effect->ResetTime();
        StartWarning(*effect, request);
        PlaceWarning(*instance, request);
        SetWarningEffectTime(instance->Transform(), request.time);
        GameTools::ResumeEffect(instance->Transform());
        return;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    // Copied before the request is moved: arguments are evaluated in no fixed order, so passing
    // request.path beside the move could hand over an emptied string.
    const std::string path = request.path;
    // The request travels as the user object and comes back to CompleteWarning, which takes
    // everything it needs from there.
    resources->LoadAsset(path, {this, complete}, Any::Of(std::move(request)), IResExtend::Prefab, true, true);
}

void EffectManager::LoadWarningEffectComplete1(const Any& asset, const Any& userObject) {
    CompleteWarning(asset, userObject, true);
}
void EffectManager::LoadWarningEffectComplete3(const Any& asset, const Any& userObject) {
    CompleteWarning(asset, userObject, true);
}
// The position form never has a placement, so asking for one here would drop each of its warnings.
void EffectManager::LoadWarningEffectComplete2(const Any& asset, const Any& userObject) {
    CompleteWarning(asset, userObject, false);
}

// The units are tested again because time may have passed since the request. Without the placement
// test, a unit form whose placement is gone would fall through to StandAt with a vec that was
// never set. A missing template is reported before that, whatever became of the units, and nothing
// is instantiated until all the tests have passed.
void EffectManager::CompleteWarning(const Any& asset, const Any& userObject, bool needsPlacement) {
    const std::optional<WarningRequest> request = userObject.TryAs<WarningRequest>();
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!request) return;
    if (!original) return ReportMissingTemplate(request->path);
    if (!request->sender || (needsPlacement && !request->placement)) return;
    const Ref<SceneObject> instance = SceneObject::Instantiate(original);
    Ref<ISkillEffect> effect = instance->GetComponent<ISkillEffect>();
    if (!effect) effect = instance->AddComponent<ISkillEffect>();
    StartWarning(*effect, *request);
    PlaceWarning(*instance, *request);
    // The same string that PlayWarning asks the pool for.
    instance->SetName(request->path);
    SetWarningEffectTime(instance->Transform(), request->time);
}

// Stretches the warning's curve to the warning's own time. A null transform, a missing child or a
// child without the component leaves the effect as it is.
void EffectManager::SetWarningEffectTime(Ref<SceneTransform> t, float time) {
    const Ref<SceneTransform> child = t ? t->Find(kCurveChild) : nullptr;
    if (!child) return;
    if (const Ref<CurveAnimation> curve = child->Object()->GetComponent<CurveAnimation>()) curve->duration = time;
}

// The instance arrives through PlayCSEffectLoadComplete, so StopCSEffect has nothing to stop until
// that has run.
void EffectManager::PlayCSEffect(Ref<IUnitObject> unit, std::string path) {
    if (!unit || !unit->Transform()) return;
    PlayEffect(unit, unit->Transform(), unit->Position(), false, false, std::move(path), false,
               {this, &EffectManager::PlayCSEffectLoadComplete}, 0, kShortSeconds, 0, false, false);
}

// One instance is remembered at a time: a later completion replaces the earlier one, and
// StopCSEffect then acts on the later. FlyToRole's pick-up effect comes through here too.
void EffectManager::PlayCSEffectLoadComplete(Ref<SceneObject> instance) {
    if (!instance) return;
    mCSEffect = instance;
    mCSEffectUse = instance->GetComponent<ISkillEffect>();
}

// Both references are cleared even when nothing goes back to the pool, so a second call does
// nothing.
void EffectManager::StopCSEffect() {
    if (!mCSEffect) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    // Once its own use is over the instance may stand in another effect's; that is not ours to give back.
    if (pool && mCSEffectUse) pool->AddPool(mCSEffect, false);
    mCSEffect = nullptr;
    mCSEffectUse = nullptr;
}

}  // namespace kage
