/*
 * Maps an NPC's script name to the function that adds the matching unit component to its scene
 * object. Both lookups draw on the one table kKinds: NpcKind takes each row, CopyKind just the
 * rows marked Copy::Given, so a copy cannot get another class than its unit. Each builds its map
 * on its first call and keeps it for the rest of the run.
 */
#include "unit/registry/internal/npc_kinds.h"

#include <string>

#include "base/map.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/npc/controller_npc_object.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/map_item_npc_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/occlusion_npc_object.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/npc/simple_npc_kinds.h"
#include "unit/npc/trajactory_npc_object.h"
#include "unit/npc/trap_npc_object.h"

namespace kage {
namespace {

// Wraps AddComponent in a plain function, so that different component classes fit one MakeNpc
// pointer and the table can be constexpr.
template <class Kind>
Ref<IUnitObject> Make(SceneObject& holder) {
    return holder.AddComponent<Kind>();
}

// None still makes a unit: PatrolNpc gets an NpcObject from NpcKind, but null from CopyKind.
enum class Copy { Given, None };

struct NpcKindRow {
    // The name need not resemble the class: GatherNpc makes a plain NpcObject, while FoodNpc makes
    // a GatherNpcObject.
    const char* script;
    MakeNpc make;
    Copy copy;
};

constexpr MakeNpc kNpc = &Make<NpcObject>;

// Every script the registry makes a unit for, and whether a quest copy of such a unit is made.
constexpr NpcKindRow kKinds[] = {
    {"NormalNpc", kNpc, Copy::Given},
    {"SkillNpc", kNpc, Copy::Given},
    {"GuideNpc", kNpc, Copy::Given},
    {"SummonNpc", kNpc, Copy::Given},
    {"FunctionNpc", kNpc, Copy::Given},
    {"NinjaArenaNpc", kNpc, Copy::Given},
    {"GatherNpc", kNpc, Copy::Given},
    {"TowerSceneDoor", kNpc, Copy::Given},
    {"QuestionNpc", kNpc, Copy::Given},
    {"PKFlagNpc", kNpc, Copy::Given},
    {"GroupPKNpc", kNpc, Copy::Given},
    {"GroupPKNormalNpc", kNpc, Copy::Given},
    {"GroupPKGatherNpc", kNpc, Copy::Given},
    {"BrisolaTrialNpc", kNpc, Copy::Given},
    {"GeneralNpc", kNpc, Copy::Given},
    {"DoorNpc", kNpc, Copy::Given},
    {"PatrolNpc", kNpc, Copy::None},
    {"MagicPracticeCollectNpc", kNpc, Copy::None},
    {"HoldingWeddingNpc", kNpc, Copy::None},
    {"SmokeNpc", kNpc, Copy::None},
    {"ItemDropsNpc", kNpc, Copy::Given},
    {"BonfireAffectNpc", kNpc, Copy::None},
    {"QteNpc", kNpc, Copy::None},
    {"ConvoyNpc", kNpc, Copy::None},
    {"CircleNpc", kNpc, Copy::None},
    {"WorldWarBattleNpc", kNpc, Copy::None},
    {"WorldWarFlag", kNpc, Copy::None},
    {"StatueNpc", kNpc, Copy::Given},
    {"ShadowNpc", kNpc, Copy::None},
    {"SpecialNpc", kNpc, Copy::Given},
    {"GroupNpc", kNpc, Copy::None},
    {"CondottiereNpc", kNpc, Copy::None},
    {"MapNpc", &Make<MapItemNpcObject>, Copy::Given},
    {"OcclusionNpc", &Make<OcclusionNpcObject>, Copy::Given},
    {"TriggerNpc", &Make<TriggerNpcObject>, Copy::Given},
    {"PartnerNpc", &Make<PartnerNpcObject>, Copy::Given},
    {"ControllerNpc", &Make<ControllerNpcObject>, Copy::Given},
    {"ObstructNpc", &Make<ObstructNpc>, Copy::Given},
    {"TrapNpc", &Make<TrapNpcObject>, Copy::Given},
    {"FoodNpc", &Make<GatherNpcObject>, Copy::Given},
    {"TrajactoryNpc", &Make<TrajactoryNpcObject>, Copy::None},
    {"OcclusionAttackingNpc", &Make<OcclusionAttackingNpcObject>, Copy::None},
    {"EventNpc", &Make<EventNpcObject>, Copy::None},
    {"EventBoom", &Make<EventNpcObject>, Copy::None},
    {"Mounts", &Make<CarrierNpcObject>, Copy::None},
    {"WorldWarMounts", &Make<CarrierNpcObject>, Copy::None},
    {"WorldWarCannon", &Make<CarrierNpcObject>, Copy::None},
};

// Walks the rows once and turns them into a map; with copiesOnly, rows marked None are left out,
// so looking them up finds nothing.
Map<std::string, MakeNpc> Table(bool copiesOnly) {
    Map<std::string, MakeNpc> kinds;
    for (const NpcKindRow& row : kKinds)
        if (!copiesOnly || row.copy == Copy::Given) kinds.Set(row.script, row.make);
    return kinds;
}

}  // namespace

MakeNpc NpcKind(std::string_view script) {
    // A function-local static is built once, on the first call, even when threads race for it;
    // later calls just look up.
    static const Map<std::string, MakeNpc> units = Table(false);
    return units.Get(script);
}

MakeNpc CopyKind(std::string_view script) {
    static const Map<std::string, MakeNpc> copies = Table(true);
    return copies.Get(script);
}

}  // namespace kage
