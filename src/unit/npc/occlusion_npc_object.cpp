/*
 * Finishes server-driven obstacles in two stages: CreateObject prepares type and collision size,
 * and InstantiateComplete applies scale, visibility, components, name and plate once the model is
 * there. Both InstantiateComplete methods let NpcObject do its part first and stop if ModelObject
 * is still null. Later changes to hp and RoleHide arrive through the property bindings. The plate
 * is borrowed from the HUD cache by AddNormalHud and handed back by FreeHUD.
 */
#include "unit/npc/occlusion_npc_object.h"

#include "common/client_const_define.h"
#include "common/log_manager.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_pool.h"
#include "unit/anim/animator_component.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Without a unit manager there is no switch to ask, and units count as shown.
bool ShowUnits() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return !units || units->GetShowUnit();
}

}  // namespace

void OcclusionNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    if (!ModelObject) return;
    ModelObject->SetActive(ShowUnits());
    if (!DataObject) return;
    const Vector3 scale{DataObject->QueryPropFloat("sx"), DataObject->QueryPropFloat("sy"),
                        DataObject->QueryPropFloat("sz")};
    // One axis at zero or below rejects the whole scale, so (1, 1, 0) leaves the model as it is
    // instead of flattening it.
    if (scale.x > 0 && scale.y > 0 && scale.z > 0) ModelObject->Transform()->SetLocalScale(scale);
}

void OcclusionAttackingNpcObject::CreateObject() {
    if (DataObject) NpcType = DataObject->QueryPropInt("NpcType");
    RegistPropChange(std::string(ClientConstDefine::Hp), {this, &IUnitObject::OnHpChange}, true);
    IsComputeCollision = true;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ConfigId());
    // The collision size comes from the row and is set ahead of the base creation; without a row
    // the error is logged and the base creation is not run.
    if (!row) {
        LogManager::LogError("NpcItem null: id = ", ConfigId());
        return;
    }
    mCollisionSize = row->CollideRadius;
    NpcObject::CreateObject();
}

void OcclusionAttackingNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    if (!ModelObject || !DataObject) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ConfigId());
    if (!mServerScaled && row) {
        // ScaleMode is a percentage: 150 gives 1.5. The cast comes before the division, since
        // whole-number division would turn 150 into 1.
        const float scale = static_cast<float>(row->ScaleMode) / 100;
        ModelObject->Transform()->SetLocalScale({scale, scale, scale});
    }
    // SelfVisible is refreshed only while the server does not hide the unit. With RoleHide at 1 it
    // keeps its old value, and the model goes to the invisible layer whatever that value is.
    if (DataObject->QueryPropInt("RoleHide") < 1) SelfVisible = ShowUnits();
    const bool visible = DataObject->QueryPropInt("RoleHide") < 1 && SelfVisible;
    GameTools::SetLayer(ModelObject->Transform(), visible ? Layer : Layers::kInvisible);
    // Comes after the model's own layer is set, so the wall ends on the AirWall layer even when
    // the model is invisible.
    if (const Ref<SceneTransform> wall = ModelObject->Transform()->Find("AirWall"))
        wall->Object()->SetLayer(Layers::Find("AirWall"));
    AddSkillBase();
    AddFightBase();
    AddScriptAnimBase();
    // The name falls back from the server's text to the configured one and at last to the id's
    // digits.
    std::string name = DataObject->QueryPropString("NpcName");
    if (name.empty()) name = TextData::GetCharacterText(std::to_string(ConfigId()));
    if (name.empty()) name = std::to_string(ConfigId());
    Name = name;
    AddNormalHud(Name, DataObject->QueryPropInt("HpRatio"), 100, HUDManager::MONSTER);
    BindProp(std::string(ClientConstDefine::Hp), {this, &NpcObject::OnNpcHpChange}, false);
    BindProp("MaxHp", {this, &NpcObject::OnNpcHpChange}, false);
    BindProp("MaxHpAdd", {this, &NpcObject::OnNpcHpChange}, true);
    BindProp("RoleHide", {this, &OcclusionAttackingNpcObject::OnNpcHideChange}, true);
}

void OcclusionAttackingNpcObject::AddNormalHud(const std::string& name, int, int, HUDManager::HUDType type) {
    const Ref<HUDManager> huds = HUDManager::Instance();
    if (!huds || !huds->GetHUD()) return;
    HudComponent = huds->GetHUD()->GetCacheHUD(type);
    if (!HudComponent) return;
    HudComponent->InitHUD(Transform(), name, 1, type);
    HudComponent->UpdateHudName(Transform(), name);
    HudComponent->ShowChildrenStatus(false);
    huds->AddHud(HudComponent);
}

// Clearing the pointer makes a second call return at once, so one plate is not handed back twice.
// The pointer is dropped even when the HUD manager is already gone.
void OcclusionAttackingNpcObject::FreeHUD() {
    if (!HudComponent) return;
    if (const Ref<HUDManager> huds = HUDManager::Instance(); huds && huds->GetHUD())
        huds->GetHUD()->FreeHud(HudComponent);
    HudComponent = nullptr;
}

void OcclusionAttackingNpcObject::OnNpcHideChange(Shared<GameSceneObj> sceneObj) {
    if (sceneObj) SetInvisible(sceneObj->QueryPropInt("RoleHide") > 0);
}

// Goes straight to the engine's Animator, whereas ForcePlayAction goes through AnimatorComponent;
// each does nothing if its target is absent.
void OcclusionAttackingNpcObject::PlayAction(const std::string& animName) {
    const Ref<Animator> animator = ModelObject ? ModelObject->GetComponent<Animator>() : nullptr;
    if (animator) animator->Play(animName);
}

void OcclusionAttackingNpcObject::ForcePlayAction(const std::string& animName) {
    if (AnimatorComponent) AnimatorComponent->ForcePlayAction(animName, true, false, 0);
}

}  // namespace kage
