/*
 * Works out team, name-list and plate answers from the passed values alone. No state is kept
 * between calls, so they may come in any order.
 */
#include "unit/base/unit_relation_rules.h"

#include "common/client_const_define.h"

namespace kage {

bool UnitRelationRules::NameListHolds(std::string_view names, std::string_view name) {
    if (name.empty()) return false;
    while (true) {
        const size_t comma = names.find(',');
        // With the list "Ann,Bo" and the name "Bo", the first pass compares "Ann", drops four
        // characters and then matches; "B" would match nothing.
        if (names.substr(0, comma) == name) return true;
        if (comma == std::string_view::npos) return false;
        names.remove_prefix(comma + 1);
    }
}

int UnitRelationRules::TeamPlayerType(int64_t leader, int64_t roleLeader, int64_t guid, bool& isLeader) {
    // Tested before the comparison below, or two players without a team, both with leader 0, would
    // count as team-mates.
    if (leader <= 0) {
        isLeader = false;
        return kOtherTeam;
    }
    if (leader == roleLeader) {
        isLeader = guid == leader;
        return isLeader ? kOwnLeader : kOwnTeam;
    }
    if (guid == leader) isLeader = true;
    return kOtherTeam;
}

std::optional<UnitRelationRules::PlateLook> UnitRelationRules::ForCompetitionSide(int side, bool sameGuild) {
    using Side = ClientConstDefine::RM_FORCE_STATE;
    if (side == static_cast<int>(Side::NONE) || side == static_cast<int>(Side::SAFE))
        return sameGuild ? PlateLook{PlateTeam::TeamPlayer, true} : PlateLook{PlateTeam::Player, false};
    if (side == static_cast<int>(Side::FIGHT))
        return sameGuild ? PlateLook{PlateTeam::TeamPlayer, true} : PlateLook{PlateTeam::EnemyPlayer, true};
    return std::nullopt;
}

}  // namespace kage
