/*
 * Shows and hides NPCs as the quests ask, and handles other ways an NPC leaves the scene, such as
 * a copy that stands in for it or a second model that fades out. A re-evaluation first creates the
 * cached NPCs that a quest now needs, then goes through the registered units. A dismissal runs
 * through two one-shot timers, the Quit action first and the hiding after it, while mHideNpcList
 * holds the unit. The timers are found again by name, so starting and removing one must build the
 * same key from the unit's Ident.
 */
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/timer_manager.h"
#include "config/world/npc_data.h"
#include "config/world/quest_data.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "fx/effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var_list.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/registry/internal/npc_kinds.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kQuitTimer = "QuestNpcDelayQuitAction";
constexpr std::string_view kHideTimer = "QuestNpcDelayHide";
constexpr float kQuitDelay = 1.0f;
constexpr float kQuitPlays = 1.0f;
constexpr std::string_view kQuitState = "Quit";
constexpr std::string_view kCopyShader = "CelShading/CelShading_Cutout_Transparent";
constexpr float kRemainsFade = 0.5f;

// The prefix tells the two stages of one unit apart, the Ident tells units apart. Adding and
// removing both build their keys here, so that they match.
std::string TimerKey(std::string_view prefix, const IUnitObject& unit) {
    return std::string(prefix) + unit.Ident.ToString();
}

// Timers and lists here can hold a unit after it was destroyed, so a reference that is not null is
// not enough.
bool Exists(const Ref<IUnitObject>& unit) { return unit && !unit->IsDestroyed; }

// An empty list or a first argument of another type gives null, which the callers turn away with
// Exists.
Ref<IUnitObject> UnitOf(const List<Any>& args) {
    if (args.IsEmpty()) return nullptr;
    const auto unit = args[0].TryAs<Ref<IUnitObject>>();
    return unit ? *unit : nullptr;
}

Ref<Animator> AnimatorOf(const IUnitObject& unit) {
    return unit.AnimatorComponent ? unit.AnimatorComponent->mAnimator : nullptr;
}

// The model's first child sits on the dialogue layer while a conversation frames the NPC.
bool IsInTalk(const IUnitObject& unit) {
    // ModelObject is read without a test, so the caller must rule out a null one first. A model
    // without children counts as not in talk.
    const Ref<SceneTransform> model = unit.ModelObject->Transform();
    return model->ChildCount() > 0 && model->GetChild(0)->Object()->Layer() == Layers::Find(GameDefine::LayerMask_Talk);
}

}  // namespace

void UnitObjectManager::ShowAndHideNpcByQuest() {
    // Creating a unit adds to the registry, so both passes walk copies.
    List<ObjID> created;
    for (const auto& [id, configId] : Map<ObjID, int64_t>(mNotLoadCacheNpcList)) {
        if (!QuestData::NpcNeedDisplay(configId)) continue;
        // Still cached, so that the creation does not defer it again.
        on_add_object(VarList::Of(id));
        created.Add(id);
    }
    // Each id handed to on_add_object leaves the cache here, after the last creation.
    for (const ObjID& id : created) mNotLoadCacheNpcList.Remove(id);
    for (const auto& [id, unit] : Map<ObjID, Ref<IUnitObject>>(UnitObjectDic)) {
        // The registry is copied after the first pass, so it can hold the units just created; they
        // are skipped, being needed already.
        if (!Exists(unit) || !unit->ModelObject || !unit->DataObject || created.Contains(id)) continue;
        if (IsInTalk(*unit)) continue;
        if (unit->DataObject->QueryPropInt("Type") != UnitObjectType_Npc) continue;
        const int64_t npcId = unit->DataObject->QueryPropInt64("ConfigID");
        const bool defaultHide = unit->DataObject->QueryPropInt("DefaultHide") == 1;
        const Shared<FunctionNpcItem> row = FuncNpcData::GetFunctionNpcItem(npcId);
        const bool needed = QuestData::NpcNeedDisplay(npcId);
        // An NPC with DefaultHide 1 leaves as soon as no quest needs it, another one only when
        // NpcNeedHide says so. A visible NPC with DefaultHide 0 that is neither needed nor to be
        // hidden matches no branch and stays as it is.
        if (defaultHide && unit->SelfVisible && !needed) {
            WalkOff(unit, row);
        } else if (needed) {
            if (const Ref<TimerManager> timers = TimerManager::Instance())
                timers->RemoveTimer(TimerKey(kQuitTimer, *unit), true);
            // A needed NPC caught in another action goes back to idle, NormalIdle before Idle;
            // with neither state it keeps its action.
            if (const Ref<Animator> animator = AnimatorOf(*unit); animator && !unit->AnimatorComponent->isIdle()) {
                if (animator->HasState(0, ActionDefine::Action_NormalIdle))
                    unit->AnimatorComponent->ForcePlayAction("NormalIdle", true, false, 0);
                else if (animator->HasState(0, ActionDefine::Action_Idle))
                    unit->AnimatorComponent->ForcePlayAction("Idle", true, false, 0);
            }
            if (!unit->SelfVisible) unit->ShowModel(true);
        } else if (unit->Script() != "QuestFlowNpc" && unit->SelfVisible && QuestData::NpcNeedHide(npcId)) {
            WalkOff(unit, row);
        }
    }
}

void UnitObjectManager::WalkOff(Ref<IUnitObject> unit, const Shared<FunctionNpcItem>& row) {
    const Ref<Animator> animator = AnimatorOf(*unit);
    const Ref<TimerManager> timers = TimerManager::Instance();
    // The model is hidden at once when no walk-off can be played. The tests run left to right, so
    // row and animator are known to exist before they are read.
    if (!row || row->NotQuit == 1 || !animator || !animator->HasState(0, Animator::Hash(kQuitState)) || !timers) {
        unit->ShowModel(false);
        return;
    }
    // Once: an NPC still walking off is met again by every re-evaluation of its two seconds.
    mHideNpcList.AddUnique(unit);
    // Dismissed at 0 s, the NPC starts Quit at 1.0 s and is hidden at 1.0 + 1.0 = 2.0 s. The unit
    // travels in the argument list, where UnitOf finds it.
    timers->AddOnceTimer(TimerKey(kQuitTimer, *unit), kQuitDelay, {this, &UnitObjectManager::OnTimerNpcQuit}, {unit});
}

void UnitObjectManager::OnTimerNpcQuit(const List<Any>& args) {
    const Ref<IUnitObject> unit = UnitOf(args);
    // A unit destroyed or hidden during the delay ends the chain here, and no hide timer is
    // started.
    if (!Exists(unit) || !unit->SelfVisible) return;
    if (unit->AnimatorComponent) unit->AnimatorComponent->ForcePlayAction(std::string(kQuitState), true, false, 0);
    if (const Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddOnceTimer(TimerKey(kHideTimer, *unit), kQuitPlays, {this, &UnitObjectManager::OnTimerNpcHide},
                             {unit});
}

void UnitObjectManager::OnTimerNpcHide(const List<Any>& args) {
    const Ref<IUnitObject> unit = UnitOf(args);
    if (!Exists(unit)) return;
    unit->ShowModel(false);
    mHideNpcList.RemoveIf([&unit](const Ref<IUnitObject>& entry) { return entry == unit; });
}

// Cuts the walk-off short for units whose ModelId equals the resource: they are hidden now and
// both their timers removed. Destroyed units are dropped from the list on the way, whatever their
// model.
void UnitObjectManager::CheckNpcDontQuitHide(const std::string& resource) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    // Runs backwards because RemoveAt shifts the later entries down: removing index 2 of 5 moves
    // only entries 3 and 4, which were visited already.
    for (int index = mHideNpcList.Count() - 1; index >= 0; --index) {
        const Ref<IUnitObject> unit = mHideNpcList[index];
        if (!Exists(unit)) {
            mHideNpcList.RemoveAt(index);
            continue;
        }
        if (unit->ModelId != resource) continue;
        unit->ShowModel(false);
        if (timers) {
            timers->RemoveTimer(TimerKey(kQuitTimer, *unit), true);
            timers->RemoveTimer(TimerKey(kHideTimer, *unit), true);
        }
        mHideNpcList.RemoveAt(index);
    }
}

// Builds a second unit at the source's place, with the given position stored in CopyMovePos.
// Returns null when the source is gone or has no resource, when no holder is to be had, or when
// its type or script has no copy kind.
Ref<IUnitObject> UnitObjectManager::CopyANpcAndMoveHide(Ref<IUnitObject> unit, Vector3 position) {
    if (!Exists(unit) || !unit->DataObject || unit->DataObject->QueryPropString("Resource").empty()) return nullptr;
    const int type = unit->DataObject->QueryPropInt("Type");
    const Ref<VisualObjectManager> holders = VisualObjectManager::Instance();
    const Shared<VisualObject> holder = holders ? holders->CreateVisualObject(Vector3(), 0) : nullptr;
    if (!holder) return nullptr;
    const MakeNpc make = type == UnitObjectType_Npc ? CopyKind(unit->Script()) : nullptr;
    const Ref<IUnitObject> copy = make ? make(*holder->mVisualObject) : nullptr;
    if (!copy) {
        // A holder that gets no copy goes back, or the pool would run dry.
        holders->DeleteVisualObject(holder->mIndex);
        return nullptr;
    }
    copy->Index = holder->mIndex;
    copy->SetTransform(copy->Object()->Transform());
    // The copy refers to the source's data object and carries the same Ident, so the two cannot be
    // told apart by id.
    copy->DataObject = unit->DataObject;
    copy->IsCopy = true;
    copy->CopyMovePos = position;
    copy->Ident = unit->Ident;
    copy->shader = unit->shader;
    copy->Transform()->SetPosition(unit->Transform()->Position());
    copy->CreateObject();
    copy->ShowModel(true);
    if (copy->ModelObject) {
        const List<Ref<SkinnedMeshRenderer>> skins =
            copy->ModelObject->GetComponentsInChildren<SkinnedMeshRenderer>(true);
        // The model's own shader is noted before the loop below replaces it; in the other order
        // the copy would remember the transparent one. Without a usable first material the
        // source's shader, set above, stays.
        if (!skins.IsEmpty() && !skins[0]->OwnMaterials().IsEmpty() && skins[0]->OwnMaterials()[0])
            copy->shader = skins[0]->OwnMaterials()[0]->GetShader();
        if (const Shared<Shader> fading = Shader::Find(kCopyShader)) {
            for (const Ref<SkinnedMeshRenderer>& skin : skins) {
                for (const Shared<Material>& material : skin->OwnMaterials()) {
                    if (material) material->SetShader(fading);
                }
            }
        }
    }
    copy->ShowModel(true);
    UnitObjectList.Add(copy);
    return copy;
}

void UnitObjectManager::SetRemoveWorldNpc(Ref<IUnitObject> unit) {
    if (!Exists(unit) || unit->Script() != "EventNpc" || !unit->DataObject) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(unit->DataObject->QueryPropInt64("ConfigID"));
    if (!row) return;
    // The load may finish after the unit is gone, so its position is read now and handed on as
    // plain numbers.
    const Vector3 position = unit->Transform()->Position();
    if (!row->ResourceB.empty()) {
        if (const Ref<IResManager> resources = IResManager::Instance()) {
            resources->LoadAsset(
                ResourcesDefine::GetCharacterNpcPath() + row->ResourceB, {this, &UnitObjectManager::LoadModelComplete},
                Any::Of(List<Any>{position.x, position.y, position.z, row->BreakTime}), IResExtend::Prefab, true, true);
        }
    }
    if (row->DeadEffect != 0) {
        if (const Ref<EffectManager> effects = EffectManager::Instance())
            effects->PlayEffect(unit, position, row->DeadEffect, nullptr, false);
    }
}

// Expects a name first and a shared list of renderers second. The name ties the timers to one set
// of remains, and the same arguments go on to each alpha step.
void UnitObjectManager::DestroyWorldNPC(const List<Any>& args) {
    if (args.Count() < 2) return;
    const std::string name = args[0].ToString();
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        timers->RemoveTimer("WorldDestroy" + name);
        timers->AddDelayTimer("SetNpcModelAlpha" + name, kRemainsFade,
                              TimerCountCallback(this,
                                                 [this](double left, const List<Any>& remains) {
                                                     SetNpcModelAlpha(static_cast<float>(left), remains);
                                                 }),
                              args);
    }
    // TryAs gives a pointer to the shared list, so both the pointer and the list are tested. When
    // either is null the fade still runs and only the shadows are left alone.
    if (const auto renderers = args[1].TryAs<Shared<List<Ref<MeshRenderer>>>>(); renderers && *renderers) {
        for (const Ref<MeshRenderer>& renderer : **renderers) {
            if (renderer) renderer->castShadows = false;
        }
    }
}

void UnitObjectManager::WorldCutting(bool b) {
    if (!b) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::AutoFight_Skill, -1);
}

}  // namespace kage
