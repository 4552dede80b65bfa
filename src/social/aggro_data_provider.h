// Each player's threat on the NPC that the local player has locked, and whether that NPC is attacking the player,
// for the rows of the damage list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/list.h"
#include "base/shared.h"

namespace kage {

// One player's row of the damage list; the list owns it.
struct DamageItem {
    // As the server sent it; 1 to 9 mark a row that is no player, whose `name` is a text id.
    int64_t uid = 0;
    std::string name;
    int64_t damage = 0;
    // On the locked target; 0 when none is known.
    int64_t aggro = 0;
    // The damage of all the rows.
    int64_t total = 0;
    // Seconds of fighting.
    int time = 0;
    bool bBegin = false;
    // The locked target is attacking this player.
    bool effect = false;
};

struct AggroData {
    int64_t aggroValue = 0;
    bool aggroEffect = false;
};

class AggroDataProvider {
public:
    // On the local player's lock target; 0 when none is known.
    static int64_t GetHateValue(std::string playerName);
    // None without a living local player, a locked NPC, a threat above 0 or a unit that the NPC attacks.
    static std::optional<AggroData> GetAggroAndEffVis(std::string playerName);
    // Fills every row; asks the server for the threat list at most once for the whole list.
    static Shared<List<Shared<DamageItem>>> AttachAggro2Damage(Shared<List<Shared<DamageItem>>> list, bool sort);
    // Highest damage first.
    static void ListSort(List<Shared<DamageItem>>& list);
};

}  // namespace kage
