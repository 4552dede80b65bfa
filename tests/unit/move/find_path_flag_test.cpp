/*
 * Exercises the path-point tool from C++ and from a Lua script on a ten by ten grid of one metre
 * cells. A link is refused while its far cell has no flag; accepted links are held by cell index,
 * go out through GetPathPointData in both directions and come back through SetPathPointData with a
 * table of heights. Links also become arcs in GuideLines, which the tests count and inspect
 * instead of a picture. The static curve and line helpers are checked on their own.
 */
#include "unit/move/find_path_flag.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/global_data.h"
#include "engine/core/scene_transform.h"
#include "engine/render/line_renderer.h"
#include "script/lua_environment.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using Links = std::vector<std::pair<uint32_t, List<uint32_t>>>;

class FindPathFlagTest : public EngineTest {
protected:
    FindPathFlagTest() { mFlags->Init(10, 10, 1); }

    // Cell (row, col) of the ten by ten grid starts at world (row - 5, col - 5).
    static Vector3 Corner(int row, int col, float y = 0) {
        // Half of the ten cells is 5, which puts the grid's middle at the world's origin:
        // Corner(2, 3) is (-3, y, -2).
        return {static_cast<float>(row - 5), y, static_cast<float>(col - 5)};
    }
    // Counts the dragged link's arc along with those of the set links.
    int Arcs() const { return mFlags->GuideLines().Count(); }

    Ref<FindPathFlag> mFlags = Spawn<FindPathFlag>("Tool");
};

TEST_F(FindPathFlagTest, FlagsAndLinksBecomeTheLinkMap) {
    // Indices run row by row, row * 10 + col: (2, 3) is 23 and (7, 1) is 71.
    const uint32_t a = mFlags->GetIndexByPoint(2, 3);
    const uint32_t b = mFlags->GetIndexByPoint(7, 1);
    EXPECT_EQ(a, 23u);
    EXPECT_EQ(mFlags->GetIndexByPoint(Corner(2, 3)), a);
    // The last argument places the cube: false puts it in the middle of the cell, true keeps the
    // position as given. The index comes from the cell either way: (2.2, -3.3) plus 5 is (7.2,
    // 1.7), so row 7, column 1.
    mFlags->AddOrRemovePathPointFlag(true, Corner(2, 3), false);
    mFlags->AddOrRemovePathPointFlag(true, {2.2f, 0.5f, -3.3f}, true);
    ASSERT_TRUE(mFlags->parentObj);
    EXPECT_EQ(mFlags->parentObj->Name(), "FindPathFlag");
    const Ref<SceneObject> cubeA = mFlags->AllPathPointFlag.Get(a);
    ASSERT_TRUE(cubeA);
    // Named after the x and z passed in, not after the cube's place half a cell further on.
    EXPECT_EQ(cubeA->Name(), "-3_-2");
    EXPECT_EQ(cubeA->Transform()->Position(), (Vector3{-2.5f, 0, -1.5f}));
    EXPECT_EQ(mFlags->AllPathPointFlag.Get(b)->Transform()->Position(), (Vector3{2.2f, 0.5f, -3.3f}));
    EXPECT_FALSE(mFlags->SetLinkPointToPoint(a, a + 1));
    EXPECT_TRUE(mFlags->SetLinkPointToPoint(a, b));
    // Asking for the same link again succeeds, yet b must be listed once.
    EXPECT_TRUE(mFlags->SetLinkPointToPoint(Corner(2, 3), Corner(7, 1)));
    EXPECT_EQ(mFlags->FindPathFlagDic.Get(a), (List<uint32_t>{b}));

    // With no link to export the tool gives an empty optional, which becomes an empty list here.
    const auto exported = [&] {
        const std::optional<PathPointMap> data = mFlags->GetPathPointData();
        Links links;
        if (data) {
            for (const auto& [index, record] : *data) links.emplace_back(index, record->CurPointToPointIndexList);
        }
        return links;
    };
    // Only a to b was asked for; the export adds the way back, while the pair is drawn once.
    EXPECT_EQ(exported(), (Links{{a, {b}}, {b, {a}}}));
    EXPECT_EQ(Arcs(), 1);

    // Unflagged, b keeps the link into it, which neither shows nor goes out until b is flagged again.
    mFlags->AddOrRemovePathPointFlag(false, Corner(7, 1), false);
    EXPECT_FALSE(mFlags->AllPathPointFlag.Contains(b));
    EXPECT_FALSE(mFlags->GetPathPointData());
    EXPECT_EQ(Arcs(), 0);
    mFlags->AddOrRemovePathPointFlag(true, Corner(7, 1), false);
    EXPECT_EQ(exported().size(), 2u);
    EXPECT_EQ(Arcs(), 1);

    // Read back into a fresh tool: the link to a cell without a record of its own is refused.
    PathPointMap map;
    // 44 is row 4, column 4. Were its link accepted, the last export would list both b and 44 for
    // a.
    map.Set(a, MakeShared<PathPointData>(PathPointData{{b, 44}}));
    map.Set(b, MakeShared<PathPointData>(PathPointData{{a}}));
    mFlags->Clear();
    EXPECT_FALSE(mFlags->parentObj);
    EXPECT_TRUE(mFlags->AllPathPointFlag.IsEmpty());
    List<List<float>> heights = List<List<float>>::Filled(10, List<float>::Filled(10, 0));
    heights[2][3] = 1.5f;
    // Without heights nothing is read in; the next call shows that the same map is good with them.
    mFlags->SetPathPointData(map, std::nullopt);
    EXPECT_TRUE(mFlags->AllPathPointFlag.IsEmpty());
    mFlags->SetPathPointData(map, heights);
    EXPECT_EQ(mFlags->AllPathPointFlag.Count(), 2);
    EXPECT_EQ(mFlags->AllPathPointFlag.Get(a)->Transform()->Position(), (Vector3{-2.5f, 1.5f, -1.5f}));
    EXPECT_EQ(exported(), (Links{{a, {b}}, {b, {a}}}));
}

TEST_F(FindPathFlagTest, ArcsBowUpAndTheDraggedLinkShowsWhetherItMeetsAFlag) {
    List<Vector3> arc;
    FindPathFlag::DrawGizmoBezier({0, 0, 0}, {10, 0, 0}, arc);
    ASSERT_EQ(arc.Count(), 21);
    EXPECT_EQ(arc[0], (Vector3{0, 0, 0}));
    EXPECT_EQ(arc[20], (Vector3{10, 0, 0}));
    // Halfway along, the curve has risen three quarters of the control points' one metre.
    EXPECT_NEAR(arc[10].x, 5, 1e-4);
    // At t = 0.5 the two inner control points weigh 3/8 each and the ends lie at height 0: 0.375 +
    // 0.375 = 0.75.
    EXPECT_NEAR(arc[10].y, 0.75f, 1e-4);
    arc.Clear();
    // Calls append to the list, so 21 points after two calls means that the curve from a point to
    // itself added none, while a vertical one is still drawn.
    FindPathFlag::DrawGizmoBezier({1, 0, 1}, {1, 0, 1}, arc);
    FindPathFlag::DrawGizmoBezier({1, 0, 1}, {1, 4, 1}, arc);
    ASSERT_EQ(arc.Count(), 21);
    EXPECT_NEAR(arc[10].x, 1, 1e-5);
    // t = 2 gives the end point: t is held at 1 rather than running the curve on.
    EXPECT_EQ(FindPathFlag::CubicBezier({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 0, 0}, 2), (Vector3{3, 0, 0}));

    mFlags->AddOrRemovePathPointFlag(true, Corner(2, 3), false);
    mFlags->AddOrRemovePathPointFlag(true, Corner(4, 4), false);
    mFlags->SetDrawMoveLink(Corner(2, 3), Corner(4, 4), true);
    // No link is set yet, so this is the dragged arc: black with a flag at its far end, red
    // without.
    ASSERT_EQ(Arcs(), 1);
    EXPECT_EQ(mFlags->GuideLines()[0].color, Color::Black());
    mFlags->SetDrawMoveLink(Corner(2, 3), Corner(8, 8), true);
    EXPECT_EQ(mFlags->GuideLines()[0].color, Color::Red());
    // Links drawn after it take its colour.
    mFlags->SetLinkPointToPoint(mFlags->GetIndexByPoint(2, 3), mFlags->GetIndexByPoint(4, 4));
    ASSERT_EQ(Arcs(), 2);
    EXPECT_EQ(mFlags->GuideLines()[1].color, Color::Red());
    // A development build shows them as lines.
    GlobalData::mDebug = true;
    Step();
    const Ref<SceneTransform> tool = mFlags->Object()->Transform();
    ASSERT_EQ(tool->ChildCount(), 2);
    const Ref<LineRenderer> line = tool->GetChild(1)->Object()->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->positions.Count(), 21);
    // A drag from a cell without a flag draws nothing, leaving the set link alone. The spare line
    // object is switched off, not destroyed, so child 1 can still be fetched.
    mFlags->SetDrawMoveLink(Corner(8, 8), Corner(2, 3), true);
    EXPECT_EQ(Arcs(), 1);
    Step();
    EXPECT_FALSE(tool->GetChild(1)->Object()->ActiveSelf());
    GlobalData::mDebug = false;
    // With no dragged arc ahead of it, the link is drawn white.
    mFlags->SetLinkPointToPoint(Corner(2, 3), Corner(4, 4));
    EXPECT_EQ(mFlags->GuideLines()[0].color, Color::White());
}

// What a development script does with the tool: it sizes it, flags two cells and links them, reads the cells back and
// the link map out, and walks the maps that it holds.
TEST_F(FindPathFlagTest, ADevelopmentScriptLaysOutPathPoints) {
    const Ref<FindPathFlag> fresh = Spawn<FindPathFlag>("Script's tool");
    LuaEnvironment lua;
    lua.Globals().Set("tool", fresh);
    // Out parameters reach Lua as extra results, as with row and col or reached, and Lists count
    // from 1 there.
    lua.Run(R"(
        tool:Init(10, 10, 1)
        local a, b = tool:GetIndexByPoint(2, 3), tool:GetIndexByPoint(Vector3(2.2, 0.5, -3.3))
        assert(a == 23 and b == 71, a .. " " .. b)
        local row, col = tool:GetPointByIndex(b)
        assert(row == 7 and col == 1)
        assert(tool:IsExceedIndex(10, 0) and not tool:IsExceedIndex(9, 9))
        tool:AddOrRemovePathPointFlag(true, Vector3(-3, 0, -2), false)
        tool:AddOrRemovePathPointFlag(true, Vector3(2.2, 0.5, -3.3), true)
        assert(not tool:SetLinkPointToPoint(a, a + 1))
        assert(tool:SetLinkPointToPoint(Vector3(-3, 0, -2), Vector3(2.2, 0.5, -3.3)))
        assert(tool.AllPathPointFlag[a].Name == "-3_-2" and tool.AllPathPointFlag[b].Name == "2.2_-3.3")
        assert(tool.parentObj.Name == "FindPathFlag")
        assert(#tool.FindPathFlagDic[a] == 1 and tool.FindPathFlagDic[a][1] == b)
        local data = tool:GetPathPointData()
        assert(data[a].CurPointToPointIndexList[1] == b and data[b].CurPointToPointIndexList[1] == a)
        local passes, reached = tool:IsValidForWalk(Vector3(-4, 0, -4), Vector3(-4, 0, -1), 1, 1, 1, false)
        assert(not passes and reached == Vector3(-4, 0, -4))
        local arc = FindPathFlag.CubicBezier(Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0), 0.5)
        assert(math.abs(arc.y - 0.75) < 1e-5)
        tool:AddOrRemovePathPointFlag(false, Vector3(2.2, 0.5, -3.3), true)
        assert(tool:GetPathPointData() == nil)
        tool.FindPathFlagDic[a] = nil
        tool:Clear())");
    EXPECT_FALSE(fresh->parentObj);
    EXPECT_TRUE(fresh->AllPathPointFlag.IsEmpty());
    EXPECT_TRUE(fresh->FindPathFlagDic.IsEmpty());
}

TEST_F(FindPathFlagTest, LineCellsAndSizesBeforeInit) {
    using Cells = List<Vector3>;
    // The step count is the larger span of the first and third values; the second is only carried
    // along. Here it is 3, and the third value goes 0, 0.33, 0.67, 1, which rounds to 0, 0, 1, 1.
    EXPECT_EQ(FindPathFlag::GetTowPosAllIntersectGrid(0, 0, 0, 3, 3, 1),
              (Cells{{0, 0, 0}, {1, 1, 0}, {2, 2, 1}, {3, 3, 1}}));
    // Spans of 1 and 3 make 3 steps, so the second value climbs 6 / 3 = 2 a step.
    EXPECT_EQ(FindPathFlag::GetTowPosAllIntersectGrid(0, 0, 0, -1, 6, -3),
              (Cells{{0, 0, 0}, {0, 2, -1}, {-1, 4, -2}, {-1, 6, -3}}));
    // Neither the first nor the third value changes, so the start is the whole answer.
    EXPECT_EQ(FindPathFlag::GetTowPosAllIntersectGrid(4, 2, 4, 4, 9, 4), (Cells{{4, 2, 4}}));

    Vector3 reached;
    EXPECT_FALSE(mFlags->IsValidForWalk(Corner(1, 1), Corner(1, 4), reached, 1, 1, 1, false));
    EXPECT_EQ(reached, Corner(1, 1));

    // Before its sizes are given, nothing divides by them.
    const Ref<FindPathFlag> fresh = Spawn<FindPathFlag>("Fresh");
    // Begun at -1 so that the zeros below prove that the call wrote them.
    int row = -1;
    int col = -1;
    fresh->GetPointByIndex(57, row, col);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(fresh->GetIndexByPoint({3, 0, 4}), 0u);
    EXPECT_TRUE(fresh->IsExceedIndex(0, 0));
    EXPECT_FALSE(fresh->IsValidForWalk({0, 0, 0}, {3, 0, 4}, reached, 1, 1, 1, false));
    // Both tools found the one parent.
    EXPECT_EQ(fresh->parentObj, mFlags->parentObj);
}

}  // namespace
}  // namespace kage
