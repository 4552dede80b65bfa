// The teams of the development server's players, by role guid. The first member leads. A team is formed by its
// leader alone and lasts until the leader leaves or disbands it; a member who leaves only leaves. Each team has a
// number of its own, from 1, that no later team takes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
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

// A word of a team's life to one player, said on the team's channel: the word of a team's end too, so that a
// player reads his leaving where he read his joining.
struct TeamWord {
    int64_t to = 0;
    std::string text;

    bool operator==(const TeamWord&) const = default;
};

// What a change of `actor`'s team from `before` to `after` (each leader first, empty for no team) says to the players
// it concerns: a team formed or joined, a member gone, or a team ended by its leader's going. `nameOf` names a player.
std::vector<TeamWord> TeamWords(int64_t actor, const std::vector<int64_t>& before, const std::vector<int64_t>& after,
                                const std::function<std::string(int64_t)>& nameOf);

// What a member is told when it starts or stops following its leader.
std::string FollowLine(const std::string& leader, bool following);
// What a leader is told when a member answers its call to gather: that he comes, or stays where he is.
std::string AnswerLine(const std::string& member, bool comes);

}  // namespace devserver
