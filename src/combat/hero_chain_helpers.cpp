#include "combat/hero_chain_helpers.h"

#include "app/core/log_manager.h"
#include "app/core/player_prefs_manager.h"
#include "app/tools/game_define.h"
#include "app/tools/game_tools.h"
#include "base/any.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"
#include "combat/skill_step.h"
#include "combat/step_helpers.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/skill_effect.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// Puts an instance at the bone, following it as the row says, with the chains' lifetime.
void Place(const Ref<SceneObject>& instance, const Ref<SceneTransform>& point, bool bandP, bool bandR) {
    Ref<ISkillEffect> effect = instance->GetComponent<ISkillEffect>();
    instance->Transform()->SetPosition(point->Position());
    instance->Transform()->SetRotation(point->Rotation());
    if (effect && bandP) {
        effect->SetBandTransform(point);
        effect->SetBandP(true);
        effect->SetBandR(bandR);
    }
}

}  // namespace

AnimatorStateInfo GetAnimatorStateInfo(const Ref<IUnitObject>& caster) {
    if (!caster || !caster->AnimatorComponent || !caster->AnimatorComponent->mAnimator) return {};
    return caster->AnimatorComponent->mAnimator->CurrentState(0);
}

bool InAnimatorState(const Ref<IUnitObject>& caster, std::string_view state) {
    return GetAnimatorStateInfo(caster).IsName(state);
}

std::string ModelNameOf(const Ref<IUnitObject>& caster) {
    return caster && caster->ModelObject ? caster->ModelObject->Name() : std::string();
}

bool ModelNamed(const Ref<IUnitObject>& caster, std::string_view name) {
    const std::string_view current = caster && caster->ModelObject ? caster->ModelObject->Name() : std::string_view();
    return current == name;
}

std::string HeroEffectPath(const SkillEffectInfo& row, bool qualityForSkillRowsOnly) {
    std::string path = ResourcesDefine::GetSkillEffectPath();
    if (row.mIsSkill || !qualityForSkillRowsOnly) {
        if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance()) path += prefs->EffectQuality();
        path += '/';
    }
    path += row.mSkillEffectPath;
    return path;
}

void PlayHeroEffect(int effectId, const Ref<IUnitObject>& caster, bool qualityForSkillRowsOnly,
                    Delegate<void(Ref<SceneObject>)> keep) {
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId);
    if (!row) {
        LogManager::LogError("PlayEffect null:", effectId);
        return;
    }
    if (!caster || !caster->ModelObject) return;
    const Ref<SceneTransform> point = GameDefine::GetModelPoint(caster->ModelObject->Transform(), row->mModelPoint);
    if (!point) return;
    const std::string path = HeroEffectPath(*row, qualityForSkillRowsOnly);
    const bool bandP = row->mBandPosition;
    const bool bandR = row->mBandRotation;

    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        const Ref<SceneObject> instance = pool->GetPool(path);
        if (!instance) return;
        instance->Transform()->SetParent(nullptr);
        if (const Ref<ISkillEffect> effect = instance->GetComponent<ISkillEffect>()) {
            effect->SetDestroyTime(kHeroEffectSeconds);
            effect->ResetTime();
        }
        Place(instance, point, bandP, bandR);
        GameTools::ResumeEffect(instance->Transform());
        if (keep) keep(instance);
        return;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    const LoadComplete complete = [point, bandP, bandR, path, keep](const Any& asset, const Any&) {
        if (!point) {
            LogManager::LogError("LoadEffectComplete t null");
            return;
        }
        const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
        if (!original) return;
        const Ref<SceneObject> instance = SceneObject::Instantiate(original);
        instance->Transform()->SetParent(nullptr);
        instance->AddComponent<ISkillEffect>()->SetDestroyTime(kHeroEffectSeconds);
        Place(instance, point, bandP, bandR);
        instance->SetName(path);
        if (keep) keep(instance);
    };
    resources->LoadAsset(path, complete, Any(), IResExtend::Prefab, true, true);
}

UseRef<ISkillEffect> EffectUseOf(const Ref<SceneObject>& instance) {
    const Ref<ISkillEffect> effect = instance ? instance->GetComponent<ISkillEffect>() : nullptr;
    return UseRef<ISkillEffect>(effect.Get());
}

void GiveBackEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use) {
    const Ref<SceneObject> held = std::exchange(slot, nullptr);
    const UseRef<ISkillEffect> heldUse = std::exchange(use, nullptr);
    if (!held) return;
    if (heldUse.Object() && heldUse.Object()->Object() == held && !heldUse) return;
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(held, false);
}

void StartHurtSchedule(std::string_view hurtParams, List<std::string>& entries, std::string& current) {
    entries.Clear();
    current.clear();
    ForEachPiece(hurtParams, ';', [&](std::string_view entry) {
        if (!entry.empty()) entries.Add(std::string(entry));
    });
    if (!entries.IsEmpty()) current = entries.RemoveAt(0);
}

std::optional<HurtEntry> NextDueHurt(ISkillStep& step, List<std::string>& entries, std::string& current,
                                     const std::optional<TimedShake>& shake, bool& shakePlayed) {
    if (current.empty()) return std::nullopt;
    PlayTimedShake(step, shake, shakePlayed);
    const HurtEntry entry = ParseHurtEntry(current);
    if (entry.time > step.mTime) return std::nullopt;
    current = entries.IsEmpty() ? std::string() : entries.RemoveAt(0);
    return entry;
}

void RunReportSchedule(ISkillStep& step, const List<float>& times, int& index) {
    if (!IsRoleCaster(step.Sender) || !ReportDue(times, index, step.mTime)) return;
    ReportAreaHit(step);
    step.PlayActionPoint(index);
    ++index;
}

void SyncMovementComplete(ISkillStep& step) {
    if (step.Sender && step.Sender->SkillComponent) step.Sender->SkillComponent->OnSkillMovementCompleteCallback();
    ClientBattleManager::Instance()->SendSpecialSkillSycState2Server(step.mSkillId, step.SkillIndex);
}

}  // namespace kage
