/*
 * Looks up a player's threat on the local player's lock target and whether that NPC is attacking
 * them. Both single queries and the list filler end in HateOf, where a flag owned by the caller
 * decides between GetHateValue and LookUpHate on the buff component. The list filler shares one
 * flag between its rows, writes into them in place and sorts them last if asked.
 */
#include "social/aggro_data_provider.h"

#include "combat/buff_component.h"
#include "net/model/game_scene_obj.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// `mayAsk` is cleared once the threat has been looked up, so that one list asks the server at most once.
int64_t HateOf(std::string_view name, bool& mayAsk) {
    const Ref<RoleObject> role = LocalPlayer();
    if (name.empty() || !role || !role->BuffComponent) return 0;
    // Spent only past the checks above, so a row with an empty name leaves the request to a later
    // row.
    const bool ask = std::exchange(mayAsk, false);
    return ask ? role->BuffComponent->GetHateValue(role->mLockTargetIdent, std::string(name))
               : role->BuffComponent->LookUpHate(role->mLockTargetIdent, name);
}

std::optional<AggroData> AggroOf(std::string_view name, bool& mayAsk) {
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!role || !units) return std::nullopt;
    const Ref<IUnitObject> target = units->FindUnitObject(role->mLockTargetIdent);
    if (!target || !target.As<NpcObject>()) return std::nullopt;
    if (role->DataObject && role->DataObject->QueryPropInt("Dead") == 1) return std::nullopt;
    // Comes after the target and death checks, so the request isn't spent when the result would be
    // none anyway.
    const int64_t aggro = HateOf(name, mayAsk);
    if (aggro == 0) return std::nullopt;
    const Ref<IUnitObject> attacked = units->FindUnitObject(target->GetLastObject());
    if (!attacked) return std::nullopt;
    return AggroData{aggro, attacked->Name == name};
}

}  // namespace

int64_t AggroDataProvider::GetHateValue(std::string playerName) {
    bool mayAsk = true;
    return HateOf(playerName, mayAsk);
}

std::optional<AggroData> AggroDataProvider::GetAggroAndEffVis(std::string playerName) {
    bool mayAsk = true;
    return AggroOf(playerName, mayAsk);
}

Shared<List<Shared<DamageItem>>> AggroDataProvider::AttachAggro2Damage(Shared<List<Shared<DamageItem>>> list,
                                                                       bool sort) {
    if (!list) return nullptr;
    bool mayAsk = true;
    for (const Shared<DamageItem>& row : list->Snapshot()) {
        if (!row) continue;
        const std::optional<AggroData> found = AggroOf(row->name, mayAsk);
        // Written even when nothing is found, so values from an earlier fill don't linger.
        row->aggro = found ? found->aggroValue : 0;
        row->effect = found && found->aggroEffect;
    }
    if (sort) ListSort(*list);
    return list;
}

void AggroDataProvider::ListSort(List<Shared<DamageItem>>& list) {
    for (int i = 0; i + 1 < list.Count(); ++i) {
        for (int j = i + 1; j < list.Count(); ++j) {
            // Null rows keep their places. Damages 5, 9, 7 become 9, 5, 7 and then 9, 7, 5.
            if (list[i] && list[j] && list[i]->damage < list[j]->damage) std::swap(list[i], list[j]);
        }
    }
}

}  // namespace kage
