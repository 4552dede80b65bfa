// The left panel's rules over plain values: shortened names, the quests a scene lists, and where a follower stands.
#include <gmock/gmock.h>

#include "scene/scene_mode.h"
#include "screens/main/main_left_panel.h"
#include "unit/move/move_rules.h"

namespace kage {
namespace {

TEST(MainLeftRules, ShortNamesAreCutAtAWholeCharacter) {
    struct Case {
        std::string name, shown;
    };
    const Case cases[] = {
        {"abcde", "abcde"},
        {"abcdef", "abcdef..."},
        {"abcdefgh", "abcdef..."},
        // Three 3-byte characters: the third would end past the sixth byte.
        {"\xe5\xbf\x8d\xe8\x80\x85\xe4\xb9\x8b", "\xe5\xbf\x8d\xe8\x80\x85..."},
        // One byte and two 3-byte characters: the cut falls inside the second, which goes whole.
        {"a\xe5\xbf\x8d\xe8\x80\x85", "a\xe5\xbf\x8d..."},
        {"", ""},
    };
    for (const Case& each : cases) EXPECT_EQ(ShortTeamName(each.name), each.shown) << each.name;
}

TEST(MainLeftRules, EachSceneModeListsItsQuests) {
    using M = SceneMode;
    struct Case {
        M mode;
        int admitted;
    };
    const Case cases[] = {
        {M::NormalScene, -1},    {M::GuildScene, -1}, {M::SouthBaseArea, -1}, {M::Quelto, -1},
        {M::ChapterScene, 3},    {M::CloneScene, 3},  {M::MultiScene, 3},     {M::PartnerBattleScene, 3},
        {M::LoveScene, 11},      {M::ArenaScene, 0},  {M::PVP15Scene, 0},     {M::TeamCompetition, 0},
        {static_cast<M>(99), 0},
    };
    for (const Case& each : cases)
        EXPECT_EQ(AdmittedQuestType(static_cast<int>(each.mode)), each.admitted) << static_cast<int>(each.mode);
}

TEST(MainLeftRules, AFollowerStandsBesideTheCaptainClearOfHisBody) {
    const Vector3 captain{10, 2, 10};
    const Vector3 follower{10, 2, 4};
    const auto flat = [](Vector3) { return 2.0f; };
    const auto anywhere = [](Vector3) { return true; };
    const float room = MoveRules::kBodyRoom;
    const auto apart = [&](Vector3 at) { return MoveRules::Horizontal(at, captain); };

    // The table's half-metre offsets would stand him inside the captain's back: each keeps its direction and takes a
    // body's room; a longer one stays as it is.
    EXPECT_EQ(StandPoint(captain, follower, {0, -0.5f}, {0, 0.5f}, flat, anywhere), (Vector3{10, 2, 10 - room}));
    const Vector3 diagonal = StandPoint(captain, follower, {0.5f, 0.5f}, {-0.5f, -0.5f}, flat, anywhere);
    EXPECT_NEAR(apart(diagonal), room, 1e-5f);
    EXPECT_FLOAT_EQ(diagonal.x - captain.x, diagonal.z - captain.z);
    EXPECT_EQ(StandPoint(captain, follower, {1, 1.5f}, {1, -1}, flat, anywhere), (Vector3{11, 2, 11.5f}));

    // With the first place out of reach, the second lies on the other side of the captain, not on its spot.
    const auto notSouth = [](Vector3 at) { return at.z >= 10; };
    EXPECT_EQ(StandPoint(captain, follower, {0, -0.5f}, {0, 0.5f}, flat, notSouth), (Vector3{10, 2, 10 + room}));

    // Ground too far above or below, or nowhere reachable: a body's room from the captain on the follower's side,
    // at the captain's height where the ground there is out of step too.
    const auto cliff = [](Vector3) { return 3.0f; };
    const Vector3 east{13, 2, 10};
    EXPECT_EQ(StandPoint(captain, east, {0, -0.5f}, {0, 0.5f}, cliff, anywhere), (Vector3{10 + room, 2, 10}));
    EXPECT_EQ(StandPoint(captain, follower, {0, -0.5f}, {0, 0.5f}, flat, [](Vector3) { return false; }),
              (Vector3{10, 2, 10 - room}));
    // A follower on the captain's very spot still stops a body's room away.
    EXPECT_NEAR(apart(StandPoint(captain, captain, {0, -0.5f}, {0, 0.5f}, cliff, anywhere)), room, 1e-5f);

    // The second probe starts half a unit above the ground that the first one found.
    List<float> probes;
    const auto record = [&probes](Vector3 at) {
        probes.Add(at.y);
        return 1.8f;
    };
    // The places round the captain that are tried after these, all out of reach here, probe from above him too.
    StandPoint(captain, follower, {1, 1}, {-1, -1}, record, [](Vector3) { return false; });
    ASSERT_GE(probes.Count(), 3);
    EXPECT_THAT(std::vector<float>(probes.begin(), probes.begin() + 3), testing::ElementsAre(2.5f, 2.3f, 2.5f));
    EXPECT_THAT(std::vector<float>(probes.begin() + 3, probes.end()), testing::Each(2.5f));
}

TEST(MainLeftRules, AFollowerWhoseStandPointIsOutOfReachStandsAtTheNearestPlaceHeCanReach) {
    const Vector3 captain{10, 2, 10};
    const auto flat = [](Vector3) { return 2.0f; };
    const float room = MoveRules::kBodyRoom;
    // The captain on a pond's north rim, with a house's wall half a metre to his north: only the strip between is
    // ground.
    const auto strip = [](Vector3 at) { return at.z >= 9.9f && at.z <= 10.5f; };
    const FollowSight straight{{0, 1}, 2};
    struct Case {
        Vector3 follower;
        Vector2 first;
    };
    // He comes from round the pond's side, south-east and south-west, or from its very middle, and the table's
    // offsets lie on the water and in the wall.
    const Case cases[] = {{{13, 2, 8}, {0, -0.5f}}, {{7, 2, 7}, {0.5f, -0.5f}}, {{10, 2, 4}, {0, 1.5f}}};
    for (const Case& each : cases) {
        for (const std::optional<FollowSight>& sight : {std::optional<FollowSight>{}, std::optional(straight)}) {
            const Vector3 stand = StandPoint(captain, each.follower, each.first, -each.first, flat, strip, sight);
            const auto where = testing::Message() << "from " << each.follower.x << " " << each.follower.z
                                                  << (sight ? ", with a camera" : "");
            EXPECT_TRUE(strip(stand)) << where << ": " << stand.z;
            EXPECT_GE(MoveRules::Horizontal(stand, captain), room - 1e-4f) << where;
            EXPECT_FLOAT_EQ(stand.y, 2) << where;
            // Along the rim, on the side he comes from; without a camera to keep the captain in sight of, a body's
            // room from him.
            const float side = each.follower.x - captain.x;
            if (std::abs(side) > 0.1f) {
                EXPECT_GT((stand.x - captain.x) * side, 0) << where;
            }
            if (!sight) {
                EXPECT_NEAR(MoveRules::Horizontal(stand, captain), room, 1e-4f) << where;
            }
        }
    }
    // Where the rings are out of reach too, the place a body's room off on his side stands, as on open ground.
    const auto onlyFar = [](Vector3 at) { return at.z >= 13; };
    EXPECT_EQ(StandPoint(captain, {10, 2, 4}, {0, -0.5f}, {0, 0.5f}, flat, onlyFar), (Vector3{10, 2, 10 - room}));
}

// Walks from `from` toward `to` by centimetres, as the follow does, until within `within` of `captain`.
Vector2 WalkUntilNear(Vector2 from, Vector2 to, Vector2 captain, float within) {
    const Vector2 step = (to - from).Normalized() * 0.01f;
    Vector2 at = from;
    while (Vector2::Distance(at, captain) > within && Vector2::Distance(at, to) > 0.01f) at = at + step;
    return at;
}

Vector2 Heading(float degrees) {
    const float yaw = degrees * Math::kDegToRad;
    return {std::sin(yaw), std::cos(yaw)};
}

TEST(MainLeftRules, AFollowerStopsWhereHisOwnBodyDoesNotHideTheCaptain) {
    const float room = MoveRules::kBodyRoom;
    const float near = 2;
    const Vector3 captain{10, 2, 10};
    const auto flat = [](Vector3) { return 2.0f; };
    const auto anywhere = [](Vector3) { return true; };
    const auto nowhere = [](Vector3) { return false; };
    // The first offset of each stand row of the team's table.
    const Vector2 offsets[] = {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0.5f, 0.5f}, {1, 1}, {-1, 1}, {1, -1.5f}};
    struct Case {
        float captainFacing, cameraHeading, behind;
    };
    // The follower trails behind the captain, the way the captain went; his camera looks over his back, along his
    // way or still as it looked before a turn. Turned, one side of the captain leaves him in sight and the other not.
    // From just outside where he stops he has no room to come round, and goes along the edge of that ring.
    const Case cases[] = {{0, 0, 6},     {0, 20, 6},      {0, -20, 6},   {90, 90, 6},   {90, 110, 6},  {135, 115, 6},
                          {135, 180, 6}, {200, 200, 6},   {200, 220, 6}, {270, 225, 6}, {315, 335, 6}, {315, 315, 6},
                          {0, 0, 2.4f},  {90, 100, 2.5f}, {200, 190, 3}, {0, -5, 2.2f}};
    for (const Case& each : cases) {
        const Vector2 back = Heading(each.captainFacing) * -each.behind;
        const Vector3 follower{captain.x + back.x, 2, captain.z + back.y};
        const Vector2 view = Heading(each.cameraHeading);
        // The camera is pitched down 20 degrees: its forward is shorter on the ground.
        const FollowSight sight{view * std::cos(20 * Math::kDegToRad), near};
        for (const Vector2 offset : offsets) {
            for (const auto& reachable :
                 {std::function<bool(Vector3)>(anywhere), std::function<bool(Vector3)>(nowhere)}) {
                const Vector3 stand = StandPoint(captain, follower, offset, -offset, flat, reachable, sight);
                const auto where = testing::Message() << "captain facing " << each.captainFacing << ", camera heading "
                                                      << each.cameraHeading << ", " << each.behind
                                                      << " m behind, offset " << offset.x << " " << offset.y;
                EXPECT_GE(MoveRules::Horizontal(stand, captain), room - 1e-4f) << where;
                const Vector2 from{follower.x, follower.z}, to{stand.x, stand.z}, him{captain.x, captain.z};
                // A client that checks often stops him 2 m off; a slow one lets him walk on, as far as the stand point.
                const Vector2 near2m = WalkUntilNear(from, to, him, near);
                for (const float late : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                    const Vector2 stop = near2m + (to - near2m) * late;
                    const Vector2 toHim = him - stop;
                    if (Vector2::Dot(toHim, view) <= 0) continue;
                    EXPECT_GE(std::abs(view.x * toHim.y - view.y * toHim.x), room - 0.02f)
                        << where << ", stopped " << Vector2::Distance(stop, him) << " off";
                }
            }
        }
    }

    // An offset whose way leaves the captain in sight is the table's own.
    const Vector3 south{10, 2, 4};
    const FollowSight straight{{0, 1}, near};
    EXPECT_EQ(StandPoint(captain, south, {-1, -1.5f}, {1, 1.5f}, flat, anywhere, straight), (Vector3{9, 2, 8.5f}));
    EXPECT_EQ(StandPoint(captain, south, {1, -1.5f}, {-1, 1.5f}, flat, anywhere, straight), (Vector3{11, 2, 8.5f}));
    // One who already stands by the captain takes no walk, so nothing is in his way.
    EXPECT_EQ(InSightOfCaptain({0, -0.8f}, {0, -1.5f}, straight, room), (Vector2{0, -0.8f}));
}

TEST(MainLeftRules, TabLabelsAreColouredByWhetherTheirTabShows) {
    EXPECT_EQ(TabLabel("Quests", true), "<color=#FFF0B6FF>Quests</color>");
    EXPECT_EQ(TabLabel("Team 2/5", false), "<color=#B6B0A2FF>Team 2/5</color>");
}

}  // namespace
}  // namespace kage
