/*
 * Decides, from plain values, whether a distance fits a search and whether an event NPC accepts
 * interaction, through two independent static functions without state.
 */
#include "unit/registry/search_rules.h"

#include "common/client_const_define.h"

namespace kage {

using Handle = ClientConstDefine::NpcHandleType;

bool SearchRules::CheckDistance(float dis, float springRange, float doubleRange) {
    // Ranges 5 and 3 accept anything up to 5; ranges 2 and 6 accept 2 to 6; equal ranges accept
    // only that exact distance.
    if (springRange > doubleRange) return dis <= springRange;
    return springRange <= dis && dis <= doubleRange;
}

bool SearchRules::EventNpcPasses(const EventNpcFacts& npc) {
    const int h = npc.handleType;
    // Clicking and talk detection alone are no interaction of this search.
    constexpr int kInteractive = Handle::EVENT_NPC_HANDLE_CAN_PICK_UP | Handle::EVENT_NPC_HANDLE_CAN_PUSH |
                                 Handle::EVENT_NPC_HANDLE_CAN_BE_DAMAGE | Handle::EVENT_NPC_HANDLE_CAN_GATHER |
                                 Handle::EVENT_NPC_HANDLE_CAN_SITDOWN | Handle::EVENT_NPC_HANDLE_CAN_FIRE;
    if ((h & kInteractive) == 0) return false;
    const bool gather = (h & Handle::EVENT_NPC_HANDLE_CAN_GATHER) != 0;
    if (gather && (npc.autoFight || !npc.hasRow)) return false;
    // This bit wins over pick-up and sitting, so being carried, full seats or standing behind the
    // player no longer matter.
    if (h & Handle::EVENT_NPC_HANDLE_CAN_BE_DAMAGE) return true;
    if ((h & Handle::EVENT_NPC_HANDLE_CAN_PICK_UP) && (npc.autoFight || npc.carried)) return false;
    if (h & Handle::EVENT_NPC_HANDLE_CAN_SITDOWN) return !npc.autoFight && !npc.seatsFull && npc.seatInReach;
    if ((h & Handle::EVENT_NPC_HANDLE_CAN_FIRE) && npc.burning) return false;
    return gather || npc.inFront;
}

}  // namespace kage
