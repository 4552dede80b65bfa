#include "devserver/teams.h"

#include <algorithm>

namespace devserver {

std::vector<std::vector<int64_t>>::iterator Teams::Find(int64_t player) {
    return std::ranges::find_if(
        mTeams, [&](const std::vector<int64_t>& team) { return std::ranges::find(team, player) != team.end(); });
}

bool Teams::Create(int64_t leader) {
    if (Find(leader) != mTeams.end()) return false;
    mTeams.push_back({leader});
    return true;
}

bool Teams::Join(int64_t player, int64_t member) {
    const auto team = Find(member);
    if (player == member || Find(player) != mTeams.end() || team == mTeams.end() || team->size() >= kMostMembers)
        return false;
    team->push_back(player);
    return true;
}

std::vector<int64_t> Teams::Leave(int64_t player) {
    const auto team = Find(player);
    if (team == mTeams.end()) return {};
    std::vector<int64_t> told = *team;
    if (team->front() == player) {
        mTeams.erase(team);
    } else {
        std::erase(*team, player);
    }
    return told;
}

std::vector<int64_t> Teams::Disband(int64_t leader) {
    const auto team = Find(leader);
    if (team == mTeams.end() || team->front() != leader) return {};
    return Leave(leader);
}

std::vector<int64_t> Teams::TeamOf(int64_t player) const {
    const auto team = const_cast<Teams*>(this)->Find(player);
    return team == mTeams.end() ? std::vector<int64_t>{} : *team;
}

int64_t Teams::LeaderOf(int64_t player) const {
    const std::vector<int64_t> team = TeamOf(player);
    return team.empty() ? 0 : team.front();
}

}  // namespace devserver
