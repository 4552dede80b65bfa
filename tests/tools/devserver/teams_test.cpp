// The development server's teams: who may form, join, leave and end one, and whom each change concerns.
#include "devserver/teams.h"

#include <gmock/gmock.h>

namespace devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The second argument of Join names a player already in the team, who need not be its leader: the
// loop brings 3 in through 2, 4 through 3 and 5 through 4. Five members fill a team, and TeamOf
// lists them in the order they joined, leader first.
TEST(DevserverTeams, ALeaderFormsAndOthersJoinUntilTheTeamIsFull) {
    Teams teams;
    EXPECT_TRUE(teams.Create(1));
    EXPECT_FALSE(teams.Create(1));
    EXPECT_FALSE(teams.Join(2, 9)) << "a player in no team";
    EXPECT_FALSE(teams.Join(1, 1));
    for (int64_t player = 2; player <= 5; ++player) EXPECT_TRUE(teams.Join(player, player - 1));
    EXPECT_FALSE(teams.Join(6, 1)) << "full";
    EXPECT_THAT(teams.TeamOf(4), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(teams.LeaderOf(5), 1);
    // The refused join left player 6 in no team, so forming one still works.
    EXPECT_TRUE(teams.Create(6));
    EXPECT_FALSE(teams.Join(6, 1)) << "already in a team";
    EXPECT_EQ(teams.LeaderOf(7), 0);
}

TEST(DevserverTeams, AMemberLeavesAloneAndTheLeaderEndsTheTeam) {
    Teams teams;
    teams.Create(1);
    teams.Join(2, 1);
    teams.Join(3, 1);
    // Leave returns the members as they stood before the change, the leaver included, so that each
    // can be told; an empty list means nothing changed.
    EXPECT_THAT(teams.Leave(2), ElementsAre(1, 2, 3));
    EXPECT_THAT(teams.TeamOf(1), ElementsAre(1, 3));
    EXPECT_THAT(teams.TeamOf(2), IsEmpty());
    EXPECT_THAT(teams.Leave(2), IsEmpty());
    EXPECT_THAT(teams.Disband(3), IsEmpty()) << "only its leader ends a team";
    // Player 1 leads, so this leave ends the team for player 3 as well.
    EXPECT_THAT(teams.Leave(1), ElementsAre(1, 3));
    EXPECT_THAT(teams.TeamOf(3), IsEmpty());

    teams.Create(4);
    teams.Join(5, 4);
    EXPECT_THAT(teams.Disband(4), ElementsAre(4, 5));
    // Disbanding freed player 5. This is the third team formed here, after those of 1 and 4, and
    // numbers of ended teams are not used again, hence the 3 below.
    EXPECT_TRUE(teams.Create(5));
    // Each team has had a number of its own, and a player in no team has none.
    EXPECT_EQ(teams.NumberOf(5), 3);
    EXPECT_EQ(teams.NumberOf(4), 0);
}

// Who is told what for each kind of change; players 1 to 3 are Ann, Bo and Cy.
TEST(DevserverTeams, EachChangeIsToldToThePlayersItConcerns) {
    const auto nameOf = [](int64_t guid) { return std::string(guid == 1 ? "Ann" : guid == 2 ? "Bo" : "Cy"); };
    // Both lists are the actor's own team, leader first, so after is empty for one who left even
    // where the others play on. The words go to the actor first, then to the rest in team order.
    struct Case {
        const char* what;
        int64_t actor;
        std::vector<int64_t> before, after;
        std::vector<TeamWord> words;
    };
    const Case cases[] = {
        {"formed", 1, {}, {1}, {{1, "You form a team."}}},
        {"joined",
         3,
         {},
         {1, 2, 3},
         {{3, "You join Ann's team."}, {1, "Cy joins the team."}, {2, "Cy joins the team."}}},
        {"a member left",
         2,
         {1, 2, 3},
         {},
         {{2, "You leave Ann's team."}, {1, "Bo leaves the team."}, {3, "Bo leaves the team."}}},
        {"the leader left",
         1,
         {1, 2},
         {},
         {{1, "You leave, and your team breaks up."}, {2, "Ann leaves, and the team breaks up."}}},
        {"a team of one ended", 1, {1}, {}, {{1, "You leave your team."}}},
        {"nothing changed", 2, {1, 2}, {1, 2}, {}},
        {"no team either way", 2, {}, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TeamWords(c.actor, c.before, c.after, nameOf), c.words) << c.what;
    EXPECT_EQ(FollowLine("Ann", true), "You follow Ann.");
    EXPECT_EQ(FollowLine("Ann", false), "You no longer follow Ann.");
}

}  // namespace
}  // namespace devserver
