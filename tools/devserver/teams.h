// The teams of the development server's players, by role guid. The first member leads. A team is formed by its
// leader alone and lasts until the leader leaves or disbands it; a member who leaves only leaves. Each team has a
// number of its own, from 1, that no later team takes.
#pragma once

#include <cstdint>
#include <vector>

namespace devserver {

class Teams {
public:
    static constexpr size_t kMostMembers = 5;

    // False, changing nothing, for a player already in a team.
    bool Create(int64_t leader);
    // Into the team of `member`; false for a player in a team, a member of none, or a full team.
    bool Join(int64_t player, int64_t member);
    // Everyone whose team this changed, the player included; empty for a player in no team.
    std::vector<int64_t> Leave(int64_t player);
    // The leader's team ends; the same result as Leave. Nothing for a member who does not lead.
    std::vector<int64_t> Disband(int64_t leader);
    // Leader first; empty for a player in no team.
    std::vector<int64_t> TeamOf(int64_t player) const;
    int64_t LeaderOf(int64_t player) const;
    // 0 for a player in no team.
    int NumberOf(int64_t player) const;

private:
    struct Team {
        int number = 0;
        // Leader first.
        std::vector<int64_t> members;
    };

    std::vector<Team> mTeams;
    int mLastNumber = 0;

    std::vector<Team>::iterator Find(int64_t player);
    std::vector<Team>::const_iterator Find(int64_t player) const;
};

}  // namespace devserver
