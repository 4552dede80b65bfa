// How much of the crowd is drawn: the show switches, the cap on other players' real models, other players' partners,
// the outline, and the remains of destroyed event NPCs.
#include "camera/shadow_occlusion.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "net/model/game_scene_obj.h"
#include "scene/quality_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The remains of a destroyed event NPC are drawn with this, so that they can fade.
constexpr std::string_view kRemainsShader = "CelShading/CelShading_Cutout_Transparent";
// They fade over their last this many seconds.
constexpr float kRemainsFade = 0.5f;

// The server's motion modes of a player that follows in a handstand, and that stops doing so.
constexpr int kHandstandFollow = 15104;
constexpr int kHandstandFollowStop = 15360;

// Without preferences the cap is 0, and CheckAddObjIsEmptyRes then marks each player that is not
// close as empty.
int ScreenPlayer() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs ? prefs->ScreenPlayer() : 0;
}

// Units with RoleHide of 1 or more are left alone by both show switches. A unit without data
// counts as not hidden.
bool KeepsItsModel(const Ref<IUnitObject>& unit) {
    return unit->DataObject && unit->DataObject->QueryPropInt("RoleHide") >= 1;
}

// Acts only on a change, so FreshUnitEmptyRes can run at each arrival and departure without
// swapping models that are already right.
void SetEmptyRes(const Ref<PlayerObject>& player, bool empty) {
    if (player->IsEmptyRes == empty) return;
    player->IsEmptyRes = empty;
    player->SetEmptyRes(empty);
}

}  // namespace

// An unchanged value returns early, so ShowModel is not called again on units that already follow
// the switch.
void UnitObjectManager::SetShowPlayer(bool show) {
    if (show == mShowPlayer) return;
    mShowPlayer = show;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (unit.As<PlayerObject>() && !KeepsItsModel(unit)) unit->ShowModel(show);
    }
}

void UnitObjectManager::SetShowUnit(bool show) {
    if (show == mShowUnit) return;
    mShowUnit = show;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (!KeepsItsModel(unit)) unit->ShowModel(show);
    }
}

// One of these ties is enough. Close players keep their real model whatever the cap says, but they
// use up places under it.
bool UnitObjectManager::IsClosePlayer(Ref<IUnitObject> unit) const {
    return unit->IsMyTeacherStudent() || unit->IsMyLover() || unit->IsMyComradeTeamGuid() || unit->IsMyEnemy() ||
           unit->IsMyPKEnemy() || unit->IsMyTeam() || unit->IsMyChaseTarget() || unit->IsLinked();
}

// A first guess for a player about to be created, so it sets only the flag and swaps no model. It
// counts the own unit and close players, not the ordinary ones. With a cap of 4, the own unit and
// three close players give 4, and the newcomer starts empty. FreshUnitEmptyRes settles the matter
// after registration.
void UnitObjectManager::CheckAddObjIsEmptyRes(Ref<IUnitObject> unit) {
    if (!unit) return;
    if (IsClosePlayer(unit)) {
        unit->IsEmptyRes = false;
        return;
    }
    if (UnitObjectDic.IsEmpty()) return;
    int count = 0;
    for (const Ref<IUnitObject>& other : LiveUnits()) {
        if (other == mRoleObject || (other.As<PlayerObject>() && IsClosePlayer(other))) ++count;
    }
    unit->IsEmptyRes = count >= ScreenPlayer();
}

// Works in two passes: the first counts the own unit and close players and collects the ordinary
// ones, the second shares out what is left of the cap. It cannot be done in one, since a close
// player may come late in the list.
void UnitObjectManager::FreshUnitEmptyRes() {
    if (UnitObjectDic.IsEmpty()) return;
    int count = 0;
    List<Ref<PlayerObject>> ordinary;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        // Half-built units are neither counted nor changed.
        if (!unit->DataObject || !unit->Transform()) continue;
        if (unit == mRoleObject) {
            ++count;
            continue;
        }
        const Ref<PlayerObject> player = unit.As<PlayerObject>();
        if (!player) continue;
        if (IsClosePlayer(unit)) {
            ++count;
            SetEmptyRes(player, false);
        } else {
            ordinary.Add(player);
        }
        // Reached for close and ordinary players alike, but not for the own unit, which has
        // already left the loop body. State 1 stands for following in a handstand, 2 for having
        // stopped.
        const int moveType = unit->DataObject->QueryPropInt("MoveType");
        if (moveType == kHandstandFollow || moveType == kHandstandFollowStop) {
            unit->isHandStand = moveType == kHandstandFollow ? 1 : 2;
            if (unit->AnimatorComponent) unit->AnimatorComponent->HandstandWalk();
            unit->justMovetype = kHandstandFollow;
        }
    }
    const int cap = ScreenPlayer();
    // The count includes the own unit, which the comparison with > makes up for. With a cap of 5,
    // the own unit and one close player give 2, so the ordinary players 0 to 3 reach at most 5 and
    // keep their models. Number 4 reaches 6 and goes empty. That leaves five other players drawn
    // in full.
    for (int i = 0; i < ordinary.Count(); ++i) SetEmptyRes(ordinary[i], count + i > cap);
}

// AddObj holds this against the partner limit. Partners without a data object are left out, as
// their master cannot be read.
int UnitObjectManager::GetOtherPartnerCount() const {
    const ObjID role = mRoleObject ? mRoleObject->Ident : ObjID::zero;
    int count = 0;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (unit.As<PartnerNpcObject>() && unit->DataObject && unit->DataObject->QueryPropObject("MasterID") != role) {
            ++count;
        }
    }
    return count;
}

void UnitObjectManager::ChangeCharacterOutline(const Any& /*argument*/) {
    if (UnitObjectDic.IsEmpty()) return;
    const Ref<QualityManager> quality = QualityManager::Instance();
    // Missing quality data switches the outline off instead of leaving it as it was.
    const bool outline = quality && quality->mQualityInfo && quality->mQualityInfo->mOutline;
    for (const Ref<IUnitObject>& unit : LiveUnits()) unit->ChangeOutline(outline);
}

// Sets up the remains once their model is loaded. The second argument must be a list of four
// floats: x, y, z and the seconds the remains stand. Anything else is refused before a copy is
// made.
void UnitObjectManager::LoadModelComplete(const Any& o, const Any& obj) {
    if (!o.Is<Ref<SceneObject>>() || !obj.Is<Shared<List<Any>>>()) return;
    const Ref<SceneObject> original = o.As<Ref<SceneObject>>();
    const Shared<List<Any>> place = obj.As<Shared<List<Any>>>();
    if (!original || place->Count() != 4) return;
    for (const Any& value : *place) {
        if (!value.Is<float>()) return;
    }
    const Vector3 position((*place)[0].As<float>(), (*place)[1].As<float>(), (*place)[2].As<float>());
    const float standing = (*place)[3].As<float>();
    const Ref<SceneObject> remains = SceneObject::Instantiate(original, position, Quaternion::Identity());
    // This number links the copy, its timer and the later search in SetNpcModelAlpha, so it must
    // stay unique. The increment at the end sees to that.
    const std::string name = std::to_string(destroyIndex);
    remains->SetName(name);
    const List<Ref<MeshRenderer>> renderers = remains->GetComponentsInChildren<MeshRenderer>(true);
    const Shared<Shader> fading = Shader::Find(kRemainsShader);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        for (const Shared<Material>& material : renderer->OwnMaterials()) {
            if (material && fading) material->SetShader(fading);
        }
    }
    worldDestroyObj.Add(remains);
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        // Remains that stand for 3 seconds get their timer at 2.5, which leaves the last half
        // second for the fade.
        timers->AddOnceTimer("WorldDestroy" + name, standing - kRemainsFade,
                             {this, &UnitObjectManager::DestroyWorldNPC}, {name, Any::Of(renderers)});
    }
    if (const Ref<ShadowOcclusion> occlusion = ShadowOcclusion::Instance())
        occlusion->SetShadowOcclusionMaterial(remains);
    ++destroyIndex;
}

// One step of the fade, where count is the alpha to set. A value of 0.5 only dims the materials,
// while exactly 0 also stops the timer and destroys the remains. Negative values are ignored.
void UnitObjectManager::SetNpcModelAlpha(float count, const List<Any>& args) {
    if (args.Count() < 2 || count < 0) return;
    const std::string name = args[0].ToString();
    if (args[1].Is<Shared<List<Ref<MeshRenderer>>>>()) {
        for (const Ref<MeshRenderer>& renderer : *args[1].As<Shared<List<Ref<MeshRenderer>>>>()) {
            if (!renderer) continue;
            for (const Shared<Material>& material : renderer->SharedMaterials()) {
                // Materials whose shader has no _Alpha, as when the fading shader was not found,
                // are passed over.
                if (material && material->HasProperty("_Alpha")) material->SetFloat("_Alpha", count);
            }
        }
    }
    if (count != 0) return;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer("SetNpcModelAlpha" + name);
    const int index = worldDestroyObj.FindIndex(
        [&name](const Ref<SceneObject>& remains) { return remains && remains->Name() == name; });
    // The remains may already have gone with ClearAllUnit, and then there is nothing left to
    // destroy.
    if (index < 0) return;
    SceneObject::Destroy(worldDestroyObj[index]);
    worldDestroyObj.RemoveAt(index);
}

}  // namespace kage
