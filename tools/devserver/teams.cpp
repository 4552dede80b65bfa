#include "devserver/teams.h"

#include <algorithm>
#include <utility>

namespace devserver {

std::vector<Teams::Team>::const_iterator Teams::Find(int64_t player) const {
    return std::ranges::find_if(
        mTeams, [&](const Team& team) { return std::ranges::find(team.members, player) != team.members.end(); });
}

std::vector<Teams::Team>::iterator Teams::Find(int64_t player) {
    return mTeams.begin() + (std::as_const(*this).Find(player) - mTeams.cbegin());
}

bool Teams::Create(int64_t leader) {
    if (Find(leader) != mTeams.end()) return false;
    mTeams.push_back({++mLastNumber, {leader}});
    return true;
}

bool Teams::Join(int64_t player, int64_t member) {
    const auto team = Find(member);
    if (player == member || Find(player) != mTeams.end() || team == mTeams.end() ||
        team->members.size() >= kMostMembers)
        return false;
    team->members.push_back(player);
    return true;
}

std::vector<int64_t> Teams::Leave(int64_t player) {
    const auto team = Find(player);
    if (team == mTeams.end()) return {};
    std::vector<int64_t> told = team->members;
    if (team->members.front() == player) {
        mTeams.erase(team);
    } else {
        std::erase(team->members, player);
    }
    return told;
}

std::vector<int64_t> Teams::Disband(int64_t leader) {
    const auto team = Find(leader);
    if (team == mTeams.end() || team->members.front() != leader) return {};
    return Leave(leader);
}

std::vector<int64_t> Teams::TeamOf(int64_t player) const {
    const auto team = Find(player);
    return team == mTeams.end() ? std::vector<int64_t>{} : team->members;
}

int64_t Teams::LeaderOf(int64_t player) const {
    const auto team = Find(player);
    return team == mTeams.end() ? 0 : team->members.front();
}

int Teams::NumberOf(int64_t player) const {
    const auto team = Find(player);
    return team == mTeams.end() ? 0 : team->number;
}

}  // namespace devserver
