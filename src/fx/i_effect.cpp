/*
 * Holds what the line effects share: picking the class for a type text, counting time, building
 * the template path, moving instances between pool and scene, and finding units and their model
 * points. A subclass asks for the template path, tries the pool with it and otherwise loads the
 * template. Units are looked up through the stored idents. Ending goes through the effect manager
 * where there is one, and the base teardown sets the flag that subclasses test before they draw or
 * tear down again.
 */
#include "fx/i_effect.h"

#include "common/game_define.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "resources/pool_manager.h"
#include "resources/resources_define.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kMissingRow = "play effect null:";

// The bones that line effects name by their plain names, which an optimised model has right under its root. A model
// with its whole skeleton has them deeper, where the model points find them.
constexpr std::pair<std::string_view, GameDefine::ModelPoint> kBonePoints[] = {
    {"Bip001 L Hand", GameDefine::ModelPoint_Bip001_L_Hand},
    {"Bip001 R Hand", GameDefine::ModelPoint_Bip001_R_Hand},
    {"Bip001 L UpperArm", GameDefine::ModelPoint_Bip001_L_UpperArm},
    {"Bip001 R UpperArm", GameDefine::ModelPoint_Bip001_R_UpperArm},
    {"Bip001 Spine2", GameDefine::ModelPoint_Bip001_Spine2},
};

}  // namespace

// The unit idents are not filled in here. They must be set before OnInit, because LineEffect2 asks
// to be removed there when it cannot find both units.
Shared<IEffect> IEffect::CreateEffect(std::string_view type, int64_t effectId, int64_t effectId2) {
    Shared<IEffect> effect;
    if (type == "LINE_EFFECT") {
        effect = MakeShared<LineEffect>();
    } else if (type == "LINE_EFFECT1" || type == "LINE_EFFECT4") {
        effect = MakeShared<LineEffect1>();
    } else if (type == "LINE_EFFECT2") {
        effect = MakeShared<LineEffect2>();
    } else if (type == "LINE_EFFECT3") {
        effect = MakeShared<LineEffect3>();
    } else {
        return nullptr;
    }
    effect->EffectID = effectId;
    effect->EffectID2 = effectId2;
    return effect;
}

void IEffect::OnUpdate() { mTime += Time::Delta(); }

void IEffect::OnDestroy() {
    mTime = 0;
    EffectID = 0;
    // Subclasses test this flag before their own teardown, so it is what turns a second OnDestroy
    // into an early return.
    mEnded = true;
}

void IEffect::RemoveSelf() {
    // The shared reference keeps the effect alive through the call even if the manager gives up
    // its own. It is empty when no shared owner exists, and the effect then ends directly.
    const Shared<IEffect> self(weak_from_this().lock());
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (self && effects) {
        effects->RemoveSpecailEffect(self);
    } else {
        OnDestroy();
    }
}

std::string IEffect::TemplatePath() const {
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(static_cast<int>(EffectID));
    if (!row) {
        // At each line asked for, so that the log counts the lines that draw nothing.
        LogManager::LogError(kMissingRow, EffectID);
        return {};
    }
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return ResourcesDefine::GetSkillEffectPath() + (prefs ? prefs->EffectQuality() : std::string()) + "/" +
           row->mSkillEffectPath;
}

Ref<SceneObject> IEffect::TakePooled(std::string_view path) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // A null result tells the caller to load the template instead.
    if (path.empty() || !pool || !pool->InPool(path)) return nullptr;
    const Ref<SceneObject> instance = pool->GetPool(path);
    instance->Transform()->SetParent(nullptr);
    return instance;
}

void IEffect::GiveBack(Ref<SceneObject>& instance) {
    if (!instance) return;
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(instance, false);
    instance = nullptr;
}

Ref<SceneTransform> IEffect::FindPoint(const Ref<IUnitObject>& unit, std::string_view path) {
    if (!unit || !unit->ModelObject) return nullptr;
    const Ref<SceneTransform> model = unit->ModelObject->Transform();
    // The path as given wins. Only when it finds nothing is it compared, as a whole, with the
    // plain bone names, so a missing "body_bone01/body_bone02/bone15" gives none.
    if (Ref<SceneTransform> point = model->Find(path)) return point;
    for (const auto& [name, point] : kBonePoints) {
        if (name == path) return GameDefine::GetModelPoint(model, point);
    }
    return nullptr;
}

Ref<IUnitObject> IEffect::Resolve(Ref<IUnitObject>& unit, ObjID ident) {
    if (!unit) {
        // The reference is the caller's own member, so a unit once found is not searched for
        // again, while a failed search is repeated at the next call.
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) unit = units->FindUnitObject(ident);
    }
    return unit;
}

}  // namespace kage
