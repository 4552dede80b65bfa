// Showing and hiding a unit's model, its layer, outline and shadows; the base's record callbacks; and the operations
// that the base leaves to the kinds.
#include <string_view>

#include "base/dynamic_cast.h"
#include "common/game_define.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game_tools/game_tools.h"
#include "ui/hud/hud_role.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr std::string_view kOutlinePass = "Vertex";
constexpr std::string_view kFightBackRecord = "fight_back_rec";

bool IsRoleOrPlayer(const IUnitObject& unit) {
    return DynamicCast<const RoleObject>(&unit) || DynamicCast<const PlayerObject>(&unit);
}

}  // namespace

void IUnitObject::ShowModel(bool show) {
    SelfVisible = show;
    if (ModelObject) {
        GameTools::SetLayer(ModelObject->Transform(), show ? Layer : Layers::kInvisible);
        auto* npc = DynamicCast<NpcObject>(this);
        if (UnitType() == 2 && npc && npc->CircleShadow) {
            npc->CircleShadow->SetActive(ModelObject->Layer() != Layers::kInvisible);
        }
    }
    if (HudComponent) HudComponent->Object()->SetActive(show);
}

void IUnitObject::SetModelActive(bool state, int layerType) {
    if (ModelObject) {
        if (!state) {
            GameTools::SetLayer(ModelObject->Transform(), Layers::Find("InVisible"));
        } else if (layerType == 2) {
            GameTools::SetLayer(ModelObject->Transform(), Layers::Find(GameDefine::LayerMask_Npc));
        } else if (layerType == 1) {
            GameTools::SetLayer(ModelObject->Transform(), Layers::Find(GameDefine::LayerMask_Player));
        }
    }
    if (HudComponent) HudComponent->Object()->SetActive(state);
}

void IUnitObject::SetModelLayer() {
    if (!ModelObject) return;
    int layer = -1;
    if (IsRoleOrPlayer(*this)) {
        layer = Layers::Find(GameDefine::LayerMask_Player);
    } else if (DynamicCast<NpcObject>(this)) {
        layer = Layers::Find(GameDefine::LayerMask_Npc);
    }
    if (layer >= 0 && ModelObject->Layer() != layer) GameTools::SetLayer(ModelObject->Transform(), layer);
}

// The materials are shared, so every model that uses them follows.
void IUnitObject::ChangeOutline(bool showOutline) {
    if (!ModelObject) return;
    for (const Ref<Renderer> renderer : ModelObject->GetComponentsInChildren<Renderer>(true)) {
        for (const Shared<Material>& material : renderer->SharedMaterials()) {
            if (material) material->SetPassEnabled(kOutlinePass, showOutline);
        }
    }
}

// Only the local player casts shadows, and only where the quality has them.
void IUnitObject::SetShadowCastingMode(Ref<SceneObject> go) {
    if (!go) return;
    const bool local = DynamicCast<RoleObject>(this) != nullptr;
    const Shared<QualitySettings> quality = Graphics::Quality();
    if (local && (!quality || !quality->shadows)) return;
    for (const Ref<Renderer> renderer : go->GetComponentsInChildren<Renderer>(true)) renderer->castShadows = local;
}

// ---- Record callbacks

void IUnitObject::on_record_table(int) {}

// Qualified: a kind that replaces the clear callback must not see a row change as a clear.
void IUnitObject::on_record_add_row(const std::string& strRecordName, int, int) {
    IUnitObject::on_record_clear(strRecordName);
}

void IUnitObject::on_record_remove_row(const std::string& strRecordName, int) {
    IUnitObject::on_record_clear(strRecordName);
}

void IUnitObject::on_record_remove_row_before(const std::string&, int) {}

void IUnitObject::on_record_grid(const std::string&, int) {}

void IUnitObject::on_record_single_grid(const std::string&, int, int) {}

void IUnitObject::on_record_clear(const std::string& strRecordName) {
    if (strRecordName != kFightBackRecord) return;
    if (auto* plate = DynamicCast<HUDRole>(HudComponent.Get())) plate->UpdateGrayStatus();
}

// ---- What the kinds do

void IUnitObject::AddHud(const std::string&, int, int) {}
void IUnitObject::FreeHUD() {}
void IUnitObject::UpdateTaskInfo(const std::string&) {}
void IUnitObject::UpdateName() {}
void IUnitObject::MoveState(bool) {}
// The stunt's vanish: the model stops rendering but keeps animating and carrying its effects. Showing it again keeps
// a unit that is hidden for its own reasons hidden.
void IUnitObject::OnVisiable() {
    if (ModelObject) GameTools::SetLayer(ModelObject->Transform(), SelfVisible ? Layer : Layers::kInvisible);
}
void IUnitObject::OnInvisiable() {
    if (ModelObject) GameTools::SetLayer(ModelObject->Transform(), Layers::kInvisible);
}
void IUnitObject::PlayDeadEffect() {}
void IUnitObject::UpdateShadowCircleScale() {}
void IUnitObject::SetShadowCirleStatus(bool) {}

}  // namespace kage
