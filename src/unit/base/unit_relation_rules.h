// The rules by which a player stands to the local player, and the name-plate looks that follow, over plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/annotations.h"

namespace kage {

struct NO_SCRIPT UnitRelationRules {
    // Whether a "," separated list of role names holds `name` whole; names compare exactly.
    static bool NameListHolds(std::string_view names, std::string_view name);
    // Both in a comrade team, and the same one.
    static bool SameComradeTeam(int64_t unitGuid, int64_t roleGuid) {
        return unitGuid > 0 && roleGuid > 0 && unitGuid == roleGuid;
    }
    // The unit is the local player's chase target or chaser; an unset guid of the player matches nobody.
    static bool IsChaseMatch(int64_t unitGuid, int64_t chaseTarget, int64_t chaser) {
        return (chaseTarget > 0 && unitGuid == chaseTarget) || (chaser > 0 && unitGuid == chaser);
    }

    // How a player's plate shows its team to the local player: 1 another team or none, 2 the own team, 3 the own
    // team's leader. `leader` is the unit's "LeaderID", `roleLeader` the local player's and `guid` the unit's
    // "RGuid". `isLeader` is set where the answer knows it and left as the caller gave it otherwise.
    static constexpr int kOtherTeam = 1;
    static constexpr int kOwnTeam = 2;
    static constexpr int kOwnLeader = 3;
    static int TeamPlayerType(int64_t leader, int64_t roleLeader, int64_t guid, bool& isLeader);

    // The plate look of another player in a team competition, by its side and whether it shares the local player's
    // guild; none for a side that changes nothing.
    enum class PlateTeam { Player, TeamPlayer, EnemyPlayer };
    struct PlateLook {
        PlateTeam team = PlateTeam::Player;
        // The plate keeps an enemy look that it already shows.
        bool keepEnemy = false;
    };
    static std::optional<PlateLook> ForCompetitionSide(int side, bool sameGuild);
};

}  // namespace kage
