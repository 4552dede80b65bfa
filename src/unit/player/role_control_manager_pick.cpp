/*
 * Turns a tap into a picked unit and raises the client event that fits it. TapPressed keeps the
 * ray of the press; RayCastUnit casts at the current pointer, uses the kept ray only when that
 * picks nobody, and leaves the choice of event to RaisePicked. The lists mRayNpc, mRayPlayer and
 * mRayTotal carry the result between these steps, NPCs ahead of players. Separately,
 * Update_InteractiveGrass feeds the unit's position and a smoothed movement strength to a global
 * shader vector.
 */
#include <array>
#include <string_view>
#include <utility>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/render/shader_values.h"
#include "net/model/game_scene_obj.h"
#include "scene/quality_culling.h"
#include "scene/switch_scene_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/npc/simple_npc_kinds.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

using Events = ClientEventDefine;

constexpr float kPickDistance = 100;
// Colliders on it are never picked.
constexpr int kUnpickedLayer = 20;
// The frames without input after an NPC click, so that the tap does not also steer.
constexpr int kClickPauseFrames = 2;
// A second player or statue under one tap is still taken; a third is not.
constexpr int kMostPlayersBeforeAdding = 1;
constexpr std::string_view kDialoguePanel = "TalkDialogPanel";
// Also among the picked NPC scripts below: a statue tagged "NPC" lands in mRayNpc, one tagged
// "Player" in mRayPlayer.
constexpr std::string_view kStatueScript = "StatueNpc";
// Kept out of the list below because such an NPC is picked only while its FlowIsReach is set.
constexpr std::string_view kFlowNpcScript = "QuestFlowNpc";
constexpr std::array<std::string_view, 16> kPickedNpcScripts = {
    "FunctionNpc", "BrisolaTrialNpc",         "GeneralNpc",        "PatrolNpc", "FoodNpc",
    "QuestionNpc", "MagicPracticeCollectNpc", "HoldingWeddingNpc", "SmokeNpc",  "EventNpc",
    "Mounts",      "WorldWarCannon",          "WorldWarMounts",    "StatueNpc", "WorldWarBattleNpc",
    "ShadowNpc"};

constexpr std::string_view kGrassVector = "_PlayerWPos_InteractiveGrass";
// Per second: the grass bends fully within a second of running and rises again in five of standing.
constexpr float kGrassRise = 0.5f;
constexpr float kGrassFall = 0.1f;
constexpr float kGrassMost = 0.5f;

void Raise(uint16_t event, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, argument);
}

bool IsPickedScript(std::string_view script) {
    for (const std::string_view name : kPickedNpcScripts)
        if (script == name) return true;
    return false;
}

// Without a GUI manager no dialogue counts as open, so clicks go through.
bool DialogueOpen() {
    const Ref<GUIManager> gui = GUIManager::Instance();
    return gui && gui->HasView(kDialoguePanel);
}

}  // namespace

void RoleControlManager::RayCastUnit() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const SceneMode mode = SwitchSceneManager::sCurrentMode;
    if (mode == SceneMode::SmallBattPre || mode == SceneMode::SmallBattReal) return;
    // Taken out before the casts, so a press ray serves one pick at most, even if nothing is hit.
    const std::optional<Ray> pressed = std::exchange(mTapPressRay, std::nullopt);
    const List<RayHit> hits = Physics::RaycastAll(camera->ScreenPointToRay(Input::PointerPosition()), kPickDistance);
    const List<RayHit> atPress = pressed ? Physics::RaycastAll(*pressed, kPickDistance) : List<RayHit>{};
    if (hits.Count() == 0 && atPress.Count() == 0) return;

    // CollectPicked adds an NPC only to an empty list and limits the players by count, so
    // leftovers of an earlier tap would block new picks.
    mRayNpc.Clear();
    mRayPlayer.Clear();
    mRayTotal.Clear();
    CollectPicked(hits);
    // The press ray helps when a unit has moved out from under the pointer since the press. The
    // lists are still empty here, so the two casts never mix.
    if (mRayNpc.Count() == 0 && mRayPlayer.Count() == 0) CollectPicked(atPress);
    // NPCs go in first, so with several units under the tap RaisePicked finds an NPC at index 0 if
    // there is one.
    mRayTotal.AddRange(mRayNpc);
    mRayTotal.AddRange(mRayPlayer);
    RaisePicked();
}

void RoleControlManager::TapPressed() {
    const Ref<Camera> camera = Camera::Main();
    // Keeps the ray rather than the screen point, so a later camera move does not shift it.
    // Without a camera an older ray is dropped.
    mTapPressRay = camera ? std::optional<Ray>(camera->ScreenPointToRay(Input::PointerPosition())) : std::nullopt;
}

// Sorts the hits by tag and takes idents from the components on the tagged object's parent. The
// first NPC that qualifies is kept and later ones are ignored.
void RoleControlManager::CollectPicked(const List<RayHit>& hits) {
    for (const RayHit& hit : hits) {
        Ref<SceneObject> object = hit.collider ? hit.collider->Object() : nullptr;
        // The owner is read from the parent further down, so an object without one cannot be
        // picked.
        if (!object || !object->Transform()->Parent()) continue;
        if (object->Layer() == kUnpickedLayer) continue;
        // A collider of a unit's model below its tagged root (the body's sphere, as wide as the body drawn, where the
        // root's capsule is a thin one) is a hit on that model: a tap on a walking villager's arm, or one that the
        // camera's swing put a hand's breadth beside his middle, still picks him.
        if (object->Tag() != "NPC" && object->Tag() != "Player") {
            const Ref<SceneTransform> model = object->Transform()->Parent();
            const Ref<SceneObject> root = model->Object();
            // The root replaces the hit object only if it has a parent itself, because the owner
            // is looked up there next.
            if ((root->Tag() == "NPC" || root->Tag() == "Player") && model->Parent()) object = root;
        }
        const Ref<SceneObject> owner = object->Transform()->Parent()->Object();
        if (object->Tag() == "NPC") {
            const Ref<NpcObject> npc = owner->GetComponent<NpcObject>();
            if (!npc || !npc->DataObject) continue;
            const std::string script = npc->Script();
            if (IsPickedScript(script)) {
                // A copy is passed over without filling the slot, so a real NPC further along the
                // ray can still be taken.
                if (mRayNpc.Count() == 0 && !npc->IsCopy) mRayNpc.Add(npc->Ident);
            } else if (script == kFlowNpcScript) {
                if (mRayNpc.Count() == 0 && npc->FlowIsReach) mRayNpc.Add(npc->Ident);
            }
        } else if (object->Tag() == "Player" && mRayPlayer.Count() <= kMostPlayersBeforeAdding) {
            if (const Ref<PlayerObject> player = owner->GetComponent<PlayerObject>()) mRayPlayer.Add(player->Ident);
            const Ref<NpcObject> statue = owner->GetComponent<NpcObject>();
            if (statue && statue->DataObject && statue->Script() == kStatueScript) mRayPlayer.Add(statue->Ident);
        }
    }
}

// With two or more candidates the first one decides and the others are ignored; a single one is
// handled by its list. Idents are looked up again here, and one that no longer resolves to an NPC
// or player raises no NPC click.
void RoleControlManager::RaisePicked() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const auto find = [&](ObjID id) { return units ? units->FindUnitObjectByIdent(id) : nullptr; };
    const auto clickNpc = [this](const Ref<IUnitObject>& unit) {
        // Units that can be gathered get their own event; all other NPCs share ClickNpc.
        Raise(unit.As<GatherNpcObject>() ? Events::ClickFoodNpc : Events::ClickNpc, Any(unit));
        SetUnControl(kClickPauseFrames);
    };
    if (mRayTotal.Count() >= 2) {
        const Ref<IUnitObject> unit = find(mRayTotal[0]);
        if (!unit) return;
        if (unit.As<NpcObject>()) {
            if (!DialogueOpen()) clickNpc(unit);
        } else if (unit.As<PlayerObject>()) {
            Raise(Events::ShowOtherPlayerInfo, Any::Of(mRayTotal[0]));
        }
    } else if (mRayTotal.Count() == 1 && mRayNpc.Count() == 1) {
        const Ref<IUnitObject> unit = find(mRayNpc[0]);
        if (unit && unit.As<NpcObject>() && !DialogueOpen()) clickNpc(unit);
        // Holds the input even when no click was raised, for instance while a dialogue is open.
        SetUnControl(kClickPauseFrames);
    } else if (mRayTotal.Count() == 1) {
        const ObjID id = mRayPlayer[0];
        const Ref<IUnitObject> unit = find(id);
        // A statue is announced by its NpcName, empty without data, and returns before
        // mShowOtherPlayerID is set, since there is no player behind it.
        if (unit && unit->Script() == kStatueScript) {
            const std::string name = unit->DataObject ? unit->DataObject->QueryPropString("NpcName") : std::string();
            Raise(Events::WorldWarClickStatue, Any(name));
            return;
        }
        // Remembered so that CheckOtherPlayerInfo has something to act on.
        mShowOtherPlayerID = id;
        Raise(Events::ShowOtherPlayerInfo, Any::Of(id));
    }
}

void RoleControlManager::CheckOtherPlayerInfo() {
    if (mShowOtherPlayerID.IsNull()) return;
    // Cleared before the lock display is refreshed, so each remembered player causes one refresh
    // and further calls return at once.
    mShowOtherPlayerID = {};
    if (const Ref<RoleObject> role = LocalPlayer()) role->SetLockTargetUI();
}

void RoleControlManager::Update_InteractiveGrass() {
    if (QualityCulling::ShaderLOD::IsCelShadingTreeCulled() || !mRole) return;
    // -1 marks an id that has not been looked up yet; after that the stored one is reused.
    if (playerWPosPropId_interactiveGrass == -1) playerWPosPropId_interactiveGrass = ShaderValues::IdOf(kGrassVector);
    const float step = Time::Delta();
    // At 0.02 seconds a frame, running adds 0.01, so 50 frames reach the cap of 0.5; standing
    // takes off 0.002 a frame.
    influence_interactiveGrass += mRole->IsMoving() ? kGrassRise * step : -kGrassFall * step;
    influence_interactiveGrass = Math::Clamp(influence_interactiveGrass, 0.f, kGrassMost);
    const Vector3 at = mRole->Position();
    // The fourth component carries the strength, so the shader gets place and bend in one vector.
    Shader::Globals()->SetVector(playerWPosPropId_interactiveGrass, {at.x, at.y, at.z, influence_interactiveGrass});
}

}  // namespace kage
