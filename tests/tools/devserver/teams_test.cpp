// The development server's teams: who may form, join, leave and end one, and whom each change concerns.
#include "devserver/teams.h"

#include <gmock/gmock.h>

namespace devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
    EXPECT_TRUE(teams.Create(6));
    EXPECT_FALSE(teams.Join(6, 1)) << "already in a team";
    EXPECT_EQ(teams.LeaderOf(7), 0);
}

TEST(DevserverTeams, AMemberLeavesAloneAndTheLeaderEndsTheTeam) {
    Teams teams;
    teams.Create(1);
    teams.Join(2, 1);
    teams.Join(3, 1);
    EXPECT_THAT(teams.Leave(2), ElementsAre(1, 2, 3));
    EXPECT_THAT(teams.TeamOf(1), ElementsAre(1, 3));
    EXPECT_THAT(teams.TeamOf(2), IsEmpty());
    EXPECT_THAT(teams.Leave(2), IsEmpty());
    EXPECT_THAT(teams.Disband(3), IsEmpty()) << "only its leader ends a team";
    EXPECT_THAT(teams.Leave(1), ElementsAre(1, 3));
    EXPECT_THAT(teams.TeamOf(3), IsEmpty());

    teams.Create(4);
    teams.Join(5, 4);
    EXPECT_THAT(teams.Disband(4), ElementsAre(4, 5));
    EXPECT_TRUE(teams.Create(5));
    // Each team has had a number of its own, and a player in no team has none.
    EXPECT_EQ(teams.NumberOf(5), 3);
    EXPECT_EQ(teams.NumberOf(4), 0);
}

}  // namespace
}  // namespace devserver
