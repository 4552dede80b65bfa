/*
 * Keeps the teams in one list, searched from the front, and words what a change of team says to
 * the players it concerns. Create and Join refuse a player whom Find already places in a team, so
 * nobody is in two and the first match is the only one. A caller can take TeamOf before a change
 * and again after it and hand both to TeamWords, which reads the kind of change from which of the
 * two is empty. No lock is taken here.
 */
#include "devserver/teams.h"

#include <algorithm>
#include <utility>

namespace devserver {

std::vector<Teams::Team>::const_iterator Teams::Find(int64_t player) const {
    return std::ranges::find_if(
        mTeams, [&](const Team& team) { return std::ranges::find(team.members, player) != team.members.end(); });
}

// Turns the const search's result into an index and back into an iterator that can change the
// team. Without as_const the call would pick this overload again and never end.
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
    // The end test stands before the size test, since `team->members` may not be read through an
    // end iterator.
    if (player == member || Find(player) != mTeams.end() || team == mTeams.end() ||
        team->members.size() >= kMostMembers)
        return false;
    team->members.push_back(player);
    return true;
}

std::vector<int64_t> Teams::Leave(int64_t player) {
    const auto team = Find(player);
    if (team == mTeams.end()) return {};
    // Copied before the change, as erasing the team destroys its list. From {7, 8, 9}, both 7 and
    // 8 leaving return {7, 8, 9}, but 7 ends the team and 8 leaves {7, 9}.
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

std::vector<TeamWord> TeamWords(int64_t actor, const std::vector<int64_t>& before, const std::vector<int64_t>& after,
                                const std::function<std::string(int64_t)>& nameOf) {
    std::vector<TeamWord> words;
    const auto toOthers = [&](const std::vector<int64_t>& team, const std::string& text) {
        for (const int64_t other : team) {
            if (other != actor) words.push_back({other, text});
        }
    };
    const std::string actorName = nameOf(actor);
    // With `before` empty, {7} after is a team formed by 7, and {7, 8} is 8 joining 7's team. When
    // both lists hold players no branch matches, and nothing is said.
    if (before.empty() && after.size() == 1) {
        words.push_back({actor, "You form a team."});
    } else if (before.empty() && !after.empty()) {
        words.push_back({actor, "You join " + nameOf(after.front()) + "'s team."});
        toOthers(after, actorName + " joins the team.");
    } else if (!before.empty() && after.empty() && before.front() == actor) {
        words.push_back({actor, before.size() == 1 ? "You leave your team." : "You leave, and your team breaks up."});
        toOthers(before, actorName + " leaves, and the team breaks up.");
    } else if (!before.empty() && after.empty()) {
        words.push_back({actor, "You leave " + nameOf(before.front()) + "'s team."});
        toOthers(before, actorName + " leaves the team.");
    }
    return words;
}

std::string FollowLine(const std::string& leader, bool following) {
    return (following ? "You follow " : "You no longer follow ") + leader + ".";
}

std::string AnswerLine(const std::string& member, bool comes) {
    return member + (comes ? " comes to the call." : " does not come to the call.");
}

}  // namespace devserver
