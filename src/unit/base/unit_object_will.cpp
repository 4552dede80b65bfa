// The will gauge as the client shows it between the server's reports, the refill effect of an NPC, and the two small
// effect services that scripts call on units: the fixed-position effects of a model and the camp bell.
#include <string>

#include "base/text.h"
#include "common/game_define.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/core/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/internal/will_rules.h"

namespace kage {
namespace {

constexpr std::string_view kArenaNpc = "NinjaArenaNpc";
constexpr std::string_view kBellKey = "SmallBellEffect";

// Ends an effect's use: the pool takes it if there is one, and otherwise it is destroyed so that
// it does not linger in the scene. Null is ignored.
void GiveBack(Ref<SceneObject> effect) {
    if (!effect) return;
    if (const Ref<PoolManager> pool = PoolManager::Instance()) {
        pool->AddPool(effect, false);
    } else {
        SceneObject::Destroy(effect);
    }
}

}  // namespace

// ---- The gauge

float WillRate(float current, float max) { return max > 0 ? current / max : 0; }

// addTime is the time in milliseconds for a refill from empty to max, so the divisor is the number
// of frames in it. With max 100, addTime 5000 and 30 fps that is 150 frames, or about 0.67 a
// frame. addTime must not be 0; SetWillInfo returns before the call in that case.
float WillFrameAdd(int max, int addTime, int targetFps) {
    const int fps = targetFps > 0 ? targetFps : kWillDefaultFps;
    return static_cast<float>(max) / (static_cast<float>(addTime) * static_cast<float>(fps) / 1000.0f);
}

bool WillRefills(int npcType) {
    return npcType == kNpcTypeBoss || npcType == kNpcTypeNormalBoss || npcType == kNpcTypeWorldBoss;
}

void IUnitObject::SetWillInfo(int addTime) {
    if (!DataObject) return;
    const int will = DataObject->QueryPropInt("Will");
    const int max = DataObject->QueryPropInt("MaxWill");
    mCurrentWill = static_cast<float>(will);
    mMaxWill = static_cast<float>(max);
    mWillRate = WillRate(mCurrentWill, mMaxWill);
    // Below 1 there is no refill time to divide by. The reported values stand, and mWillFrameAdd
    // and mWillAdding keep what an earlier report gave them.
    if (addTime < 1) return;
    mWillFrameAdd = WillFrameAdd(max, addTime, Engine::TargetFrameRate());
    // Only an empty gauge starts the client's refill, and a report of 1 or more stops it: 0 of 100
    // starts, 40 of 100 stops. With a maximum of 0 neither branch applies and mWillAdding stays as
    // it was.
    if (will <= 0 && max >= 1) {
        mWillAdding = true;
        if (UnitKinds::IsNpc(*this)) SetWillLoopEffect(true);
    } else if (will >= 1 && max > 0) {
        mWillAdding = false;
    }
}

void IUnitObject::OnNpcWillChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject) return;
    if (UnitKinds::IsNpc(*this) && ScriptText() != kArenaNpc && NpcType != kNpcTypeBoss &&
        NpcType != kNpcTypeNormalBoss)
        return;
    // A positive recovery time goes through SetWillInfo, which can start or stop the refill.
    // Without one the values are copied and mWillAdding is left alone.
    const int recover = DataObject->QueryPropInt("WillRecoverTime");
    if (recover > 0) {
        SetWillInfo(recover);
        return;
    }
    mCurrentWill = static_cast<float>(DataObject->QueryPropInt("Will"));
    mMaxWill = static_cast<float>(DataObject->QueryPropInt("MaxWill"));
    mWillRate = WillRate(mCurrentWill, mMaxWill);
}

// Adds one frame's share per call, so the refill takes its planned time only when this runs once a
// frame at the target frame rate.
void IUnitObject::WillAdd() {
    if (!DataObject) return;
    const bool npc = UnitKinds::IsNpc(*this);
    if (npc && !WillRefills(NpcType)) return;
    if (!mWillAdding) return;
    mCurrentWill += mWillFrameAdd;
    // The comparison is strict, so a gauge that lands exactly on the maximum finishes one call
    // later. With max 100 and a step of 25, the fourth call from 0 reaches 100, and the fifth
    // overshoots to 125, is cut back to 100 and ends the refill.
    if (mCurrentWill > mMaxWill) {
        mCurrentWill = mMaxWill;
        mWillAdding = false;
        if (npc) {
            if (AnimatorComponent) {
                AnimatorComponent->ForcePlayAction(std::string(ActionDefine::Idle), true, false, 0);
                SetWillLoopEffect(false);
            }
        } else if (const Ref<EffectManager> effects = EffectManager::Instance()) {
            effects->PlayEffect(this, ResourcesDefine::mWillMaxEffectPlayer, 0, nullptr, 0);
        }
    }
    mWillRate = WillRate(mCurrentWill, mMaxWill);
}

// ---- The refill effect

void IUnitObject::SetWillLoopEffect(bool show) {
    if (!ModelObject) return;
    // Recorded before the effect exists, because a load may end after the wish has changed.
    // PlaceWillLoopEffect applies the latest value, so a hide during loading leaves the new effect
    // inactive.
    mWillLoopWanted = show;
    if (!show) {
        if (mWillLoopEffect) mWillLoopEffect->SetActive(false);
        return;
    }
    if (mWillLoopEffect) {
        mWillLoopEffect->SetActive(true);
        return;
    }
    const std::string key = ResourcesDefine::GetWillLoopEffect();
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(key)) {
        mWillLoopEffect = pool->GetPool(key);
        PlaceWillLoopEffect();
        return;
    }
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(key, LoadComplete(this, &IUnitObject::WillLoopEffectLoadOver), {}, IResExtend::Prefab,
                             true, false);
    }
}

void IUnitObject::WillLoopEffectLoadOver(const Any& asset, const Any& /*userData*/) {
    const auto original = asset.TryAs<Ref<SceneObject>>().value_or(nullptr);
    // Another request may have found a pooled one meanwhile, and the unit may have gone.
    if (!original || !ModelObject || IsDestroyed || mWillLoopEffect) return;
    mWillLoopEffect = SceneObject::Instantiate(original);
    // Named after its pool key, so that it goes back under the key by which it is asked for.
    mWillLoopEffect->SetName(ResourcesDefine::GetWillLoopEffect());
    PlaceWillLoopEffect();
}

// Common end of the pooled and the loaded path. A model without the spine bone carries the effect
// at its root.
void IUnitObject::PlaceWillLoopEffect() {
    if (!mWillLoopEffect || !ModelObject) return;
    const Ref<SceneTransform> bone =
        GameDefine::GetModelPoint(ModelObject->Transform(), GameDefine::ModelPoint_Bip001_Spine2);
    mWillLoopEffect->Transform()->SetParent(bone ? bone : ModelObject->Transform(), false);
    mWillLoopEffect->Transform()->SetLocalPosition(Vector3(0, 0, 0));
    mWillLoopEffect->SetActive(mWillLoopWanted);
}

// ---- Fixed-position effects

void IUnitObject::CheckFixedPosEffect() {
    // The search runs once, and the mark is set only when there is a model, so a call made too
    // early does not use it up. Children that are not found stay null, and play and end skip them.
    if (mFixedPosEffectsFound || !ModelObject) return;
    mFixedPosEffectsFound = true;
    static constexpr std::string_view kNames[] = {"1", "2", "3"};
    // Each slot takes the name at its own position, so kNames needs at least as many entries as
    // npcFixedPosEffect has slots.
    for (size_t i = 0; i < npcFixedPosEffect.size(); ++i)
        npcFixedPosEffect[i] = ModelObject->Transform()->Find(kNames[i]);
}

void IUnitObject::PlayNpcFixedPosEffectByIndex(int index) {
    CheckFixedPosEffect();
    if (index < 1 || index > static_cast<int>(npcFixedPosEffect.size())) return;
    if (const Ref<SceneTransform>& effect = npcFixedPosEffect[index - 1]) effect->Object()->SetActive(true);
}

void IUnitObject::EndPlayNpcFixedPosEffect() {
    CheckFixedPosEffect();
    for (const Ref<SceneTransform>& effect : npcFixedPosEffect) {
        if (effect) effect->Object()->SetActive(false);
    }
}

// ---- The camp bell

void IUnitObject::ShowSupman(uint8_t camp) {
    if (mSuperMenEffectID.Count() == 0) {
        if (const auto text = GameData::GetGameData(kBellKey)) mSuperMenEffectID = Split(*text, ',');
    }
    // The camp is the position in the id list, and only 0 and 1 are accepted. With a list of one
    // id, camp 1 returns here and a bell already shown stays.
    if (camp > 1 || static_cast<int>(camp) >= mSuperMenEffectID.Count()) return;
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(GameTools::IntParse(mSuperMenEffectID[camp]));
    if (!row || row->mSkillEffectPath.empty()) return;
    const std::string path = ResourcesDefine::GetSkillEffectPath() + row->mSkillEffectPath;
    // Only a bell already present ends the call. While the same path is still loading, a second
    // load is requested, and OnLoadSupermanEffect keeps the first result and drops the other.
    if (path == mSuperEffectPath && mSuperEffect) return;
    // The bell of the other camp goes back before this one is shown.
    HideSupman();
    // Set after HideSupman, which clears it, and before the load, whose result is accepted only if
    // its path still equals this one.
    mSuperEffectPath = path;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        const Ref<SceneObject> bell = pool->GetPool(path);
        if (!bell) return;
        mSuperEffect = bell->Transform();
        mSuperEffect->SetParent(Transform(), false);
        GameTools::ResetTransform(mSuperEffect);
        bell->SetActive(true);
        return;
    }
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(path, LoadComplete(this, &IUnitObject::OnLoadSupermanEffect), Any(path),
                             IResExtend::Prefab, true, true);
    }
}

void IUnitObject::OnLoadSupermanEffect(const Any& asset, const Any& userData) {
    const auto original = asset.TryAs<Ref<SceneObject>>().value_or(nullptr);
    const std::string path = userData.TryAs<std::string>().value_or("");
    // A bell hidden, or replaced by another, while it loaded is not wanted any more.
    if (!original || !ModelObject || IsDestroyed || path != mSuperEffectPath || mSuperEffect) return;
    const Ref<SceneObject> bell = SceneObject::Instantiate(original);
    // Named after its pool key, so that HideSupman files it where ShowSupman looks.
    bell->SetName(path);
    mSuperEffect = bell->Transform();
    const Ref<SceneTransform> bone =
        GameDefine::GetModelPoint(ModelObject->Transform(), GameDefine::ModelPoint_Bip001_Spine);
    mSuperEffect->SetParent(bone ? bone : ModelObject->Transform(), false);
    GameTools::ResetTransform(mSuperEffect);
}

// Clearing the path also cancels a load under way, since its result no longer matches. Calling
// this with no bell shown is allowed.
void IUnitObject::HideSupman() {
    if (mSuperEffect) GiveBack(mSuperEffect->Object());
    mSuperEffect = nullptr;
    mSuperEffectPath.clear();
}

}  // namespace kage
