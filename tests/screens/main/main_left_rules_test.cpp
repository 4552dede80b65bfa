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
    StandPoint(captain, follower, {1, 1}, {-1, -1}, record, [](Vector3) { return false; });
    EXPECT_THAT(probes, testing::ElementsAre(2.5f, 2.3f, 2.5f));
}

TEST(MainLeftRules, TabLabelsAreColouredByWhetherTheirTabShows) {
    EXPECT_EQ(TabLabel("Quests", true), "<color=#FFF0B6FF>Quests</color>");
    EXPECT_EQ(TabLabel("Team 2/5", false), "<color=#B6B0A2FF>Team 2/5</color>");
}

}  // namespace
}  // namespace kage
