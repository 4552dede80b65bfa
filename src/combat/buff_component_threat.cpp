/*
 * Keeps each boss's threat list from message 226 and derives the local player's share, a named
 * player's threat and the top-threat player from it. A message replaces the list of its boss and,
 * if that boss's unit is present and its config row asks for it, leads to GetHatePercent, which
 * raises the event for the player's current lock target. The lookups only read the lists;
 * GetHateValue may also request one.
 */
#include <cmath>

#include "base/any.h"
#include "base/numbers.h"
#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/world/npc_data.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "net/transport/var.h"
#include "net/transport/var_list.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Positions in message 226: the count of arguments, the id, the boss, one unread value, then a triple per player.
constexpr int kCountAt = 0;
constexpr int kBossAt = 2;
constexpr int kFirstTripleAt = 4;
constexpr int kTripleSize = 3;

// The share at and above which the top entry counts as any other; below it the top entry is given this much, and the
// rest share what is left.
constexpr float kHoldsAttention = 0.51f;
// Adds up to 1 with kHoldsAttention, so the adjusted shares still make a whole.
constexpr float kOthersShare = 0.49f;
constexpr float kNoShare = -1;

bool IsWhole(int type) { return type == VarType::Int || type == VarType::Int64; }

}  // namespace

void BuffComponent::on_update_hateData(const VarList& args) {
    const int held = args.GetCount();
    if (args.GetInt(kCountAt) > held || held <= kBossAt || args.GetType(kBossAt) != VarType::Object) {
        LogManager::LogError("npc hate message malformed, count:", args.GetInt(kCountAt), " held:", held);
        return;
    }
    const ObjID boss = args.GetObject(kBossAt);
    // The emptied list stays in the map, so a message without players leaves the boss known but
    // with no threat.
    if (List<HateTable>* list = mThreat.m_HateTableDic.Find(boss)) list->Clear();
    // Only whole triples are read: a player without its threat would replace its real entry with a 0.
    for (int at = kFirstTripleAt; at + kTripleSize - 1 < held; at += kTripleSize) {
        if (args.GetType(at) != VarType::Object || !IsWhole(args.GetType(at + 1)) || !IsWhole(args.GetType(at + 2))) {
            LogManager::LogError("npc hate entry malformed at:", at);
            continue;
        }
        const ObjID player = args.GetObject(at);
        List<HateTable>& list = mThreat.m_HateTableDic[boss];
        // Walks backwards because RemoveAt shifts the later rows. If a player occurs twice in one
        // message, the last triple wins.
        for (int index = list.Count() - 1; index >= 0; --index) {
            if (list[index].playerID == player) list.RemoveAt(index);
        }
        list.Add(HateTable(boss, player, args.GetInt64(at + 1), args.GetInt(at + 2)));
    }
    // With 10 arguments the triples start at 4 and 7 and fit exactly; with 9 only the one at 4 is
    // read and the two left over are logged. The second condition excludes a held count of 3,
    // whose remainder would be -1.
    if ((held - kFirstTripleAt) % kTripleSize != 0 && held > kFirstTripleAt)
        LogManager::LogError("npc hate message ends inside an entry, held:", held);

    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> unit = units ? units->FindUnitObject(boss) : nullptr;
    if (!unit) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(unit->ConfigId());
    if (row && row->IsNeedHate) GetHatePercent();
}

void BuffComponent::GetHatePercent() {
    float value = kNoShare;
    const Ref<RoleObject> role = LocalPlayer();
    if (role && role->mLockTarget) {
        const List<HateTable>* list = mThreat.m_HateTableDic.Find(role->mLockTarget->Ident);
        // A lock target without threat rows raises no event at all, unlike a missing target, which
        // reports -1.
        if (!list || list->IsEmpty()) return;
        float sum = 0;
        float mine = 0;
        float bestPriority = 0;
        const HateTable* top = nullptr;
        for (const HateTable& entry : *list) {
            sum += static_cast<float>(entry.playerAggro);
            if (entry.playerID == role->Ident) mine = static_cast<float>(entry.playerAggro);
            // Strictly greater, so a priority of 0 never makes a top entry and the first of equals
            // keeps its place.
            if (static_cast<float>(entry.playerPriority) > bestPriority) {
                top = &entry;
                bestPriority = static_cast<float>(entry.playerPriority);
            }
        }
        // Guards the divisions below; no event is raised in this case either.
        if (sum == 0) return;
        if (!top) {
            value = mine / sum;
        } else {
            const float topAggro = static_cast<float>(top->playerAggro);
            if (topAggro / sum >= kHoldsAttention) {
                value = mine / sum;
            } else if (top->playerID == role->Ident) {
                value = kHoldsAttention;
            } else {
                // Example: the top entry has 40, the others 50 and 10. As 0.4 is below 0.51, the
                // top is shown 0.51, and the others get 50/60 and 10/60 of 0.49, about 0.41 and
                // 0.08. The divisor cannot be 0, since a top entry holding the whole sum has a
                // share of 1 and took the first branch.
                value = mine / (sum - topAggro) * kOthersShare;
            }
        }
    }
    const float rounded = FloatOr(FormatNumber(value, "F2"), value);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::ShowHatePercent, rounded);
}

int64_t BuffComponent::GetHateValue(ObjID bossID, std::string playerName) {
    // Only an entirely empty map triggers the request. Once any boss has an entry, a boss without
    // one simply yields 0.
    if (mThreat.m_HateTableDic.IsEmpty()) GameCommand::SendCustom(CustomHeader::CLIENT_CSTOMMSG_NPC_HATE, bossID);
    return LookUpHate(bossID, playerName);
}

// A result of 0 can mean no list, no row for that name, a player whose unit is not found, or a
// real threat of 0.
int64_t BuffComponent::LookUpHate(ObjID bossID, std::string_view playerName) const {
    const List<HateTable>* list = mThreat.m_HateTableDic.Find(bossID);
    if (!list) return 0;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    for (const HateTable& entry : List<HateTable>(*list)) {
        const Ref<IUnitObject> unit = units ? units->FindUnitObject(entry.playerID) : nullptr;
        if (unit && unit->Name == playerName) return entry.playerAggro;
    }
    return 0;
}

Ref<IUnitObject> BuffComponent::GethighestAggroPlayerID(ObjID bossID) const {
    const List<HateTable>* list = mThreat.m_HateTableDic.Find(bossID);
    if (!list) return nullptr;
    int64_t best = 0;
    ObjID player = ObjID::zero;
    for (const HateTable& entry : *list) {
        // Goes by threat, not by the priority that GetHatePercent uses. Of 50, 80 and 80 the
        // second row wins, and threats of 0 or less never do, which leaves the player at zero and
        // the result empty.
        if (entry.playerAggro > best) best = entry.playerAggro, player = entry.playerID;
    }
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units && player != ObjID::zero ? units->FindUnitObjectByIdent(player) : nullptr;
}

}  // namespace kage
