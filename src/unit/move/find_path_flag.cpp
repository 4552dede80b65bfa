/*
 * Edits a graph of grid cells held in two maps keyed by point index: one has the flagged cells
 * with their cubes, the other the links that leave them. The sizes must be set first, because
 * positions become indexes through them. Removing a flag can leave links that point at it, so
 * export and drawing both check the two ends of a link against the flags. Late in each frame the
 * links become curved lines, shown through reused line objects while debugging is on.
 */
#include "unit/move/find_path_flag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/numbers.h"
#include "common/global_data.h"
#include "engine/core/scene_transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "unit/move/cell_math.h"

namespace kage {
namespace {

constexpr const char* kParentName = "FindPathFlag";
constexpr int kArcPieces = 20;
// How far an arc bows up, as a share of its length.
constexpr float kArcRise = 0.1f;
constexpr float kLineWidth = 0.05f;

}  // namespace

void FindPathFlag::OnCreated() {
    // Clear has to come first: it destroys parentObj and sets it to null, so run later it would
    // take away the parent just found.
    Clear();
    parentObj = SceneObject::Find(kParentName);
    if (!parentObj) parentObj = SceneObject::Create(kParentName);
}

// Flags and links already made keep the indexes computed from the old height, so the sizes have to
// be set before the first flag.
void FindPathFlag::Init(int width, int height, float gridSize) {
    mDataWidth = width;
    mDataHeight = height;
    mGridSize = gridSize;
}

void FindPathFlag::Clear() {
    const Map<uint32_t, Ref<SceneObject>> cubes = AllPathPointFlag;
    for (const auto& [index, cube] : cubes) SceneObject::DestroyImmediate(cube);
    AllPathPointFlag.Clear();
    SceneObject::DestroyImmediate(parentObj);
    parentObj = nullptr;
    for (auto& [index, links] : FindPathFlagDic) links.Clear();
    FindPathFlagDic.Clear();
}

std::optional<FindPathFlag::Cell> FindPathFlag::CellOf(Vector3 worldPosition) const {
    // Before Init there are no cells to divide into.
    if (!(mGridSize > 0) || !std::isfinite(mGridSize) || mDataWidth <= 0 || mDataHeight <= 0) return std::nullopt;
    // The halves put the world origin in the middle of the grid. With a width of 10 and one-metre
    // cells, x = -0.5 floors to -1 and gives row 4. The result is not held to the grid;
    // IsExceedIndex tells whether it lies inside.
    return Cell{CellMath::FloorDiv(worldPosition.x, mGridSize) + mDataWidth / 2,
                CellMath::FloorDiv(worldPosition.z, mGridSize) + mDataHeight / 2};
}

uint32_t FindPathFlag::GetIndexByPoint(Vector3 worldPosition) const {
    const std::optional<Cell> cell = CellOf(worldPosition);
    return cell ? GetIndexByPoint(cell->row, cell->col) : 0;
}

// With a height of 100, row 2 and column 5 make 205. The index is unique only for columns from 0
// to height - 1: column 100 of row 2 would equal column 0 of row 3.
uint32_t FindPathFlag::GetIndexByPoint(int row, int col) const {
    return static_cast<uint32_t>(col + row * mDataHeight);
}

void FindPathFlag::GetPointByIndex(uint32_t index, int& row, int& col) const {
    if (mDataHeight <= 0) {
        row = col = 0;
        return;
    }
    const auto height = static_cast<uint32_t>(mDataHeight);
    row = static_cast<int>(index / height);
    col = static_cast<int>(index % height);
}

bool FindPathFlag::IsExceedIndex(int row, int col) const {
    return row < 0 || col < 0 || row >= mDataWidth || col >= mDataHeight;
}

void FindPathFlag::AddOrRemovePathPointFlag(bool isAddFlag, Vector3 worldPosition, bool bClick) {
    const uint32_t index = GetIndexByPoint(worldPosition);
    if (isAddFlag) {
        AddFlag(index, worldPosition, bClick);
    } else {
        RemoveFlag(index);
    }
}

void FindPathFlag::AddFlag(uint32_t index, Vector3 worldPosition, bool bClick) {
    // A second flag on the same cell changes nothing: the first cube stays where it is.
    if (AllPathPointFlag.Contains(index)) return;
    const Ref<SceneObject> cube = SceneObject::Create(FloatText(worldPosition.x) + "_" + FloatText(worldPosition.z),
                                                      parentObj ? parentObj->Transform() : nullptr);
    const Ref<MeshRenderer> renderer = cube->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Cube();
    renderer->SetSharedMaterial(Material::Create(BuiltInShader::Lit));
    const float half = mGridSize * 0.5f;
    cube->Transform()->SetPosition(bClick ? worldPosition
                                          : Vector3{worldPosition.x + half, worldPosition.y, worldPosition.z + half});
    cube->Transform()->SetLocalScale({mGridSize, 1, mGridSize});
    AllPathPointFlag.Set(index, cube);
}

void FindPathFlag::RemoveFlag(uint32_t index) {
    const Ref<SceneObject>* cube = AllPathPointFlag.Find(index);
    if (!cube) return;
    SceneObject::DestroyImmediate(*cube);
    AllPathPointFlag.Remove(index);
    FindPathFlagDic.Remove(index);
}

bool FindPathFlag::SetLinkPointToPoint(uint32_t startIndex, uint32_t endIndex) {
    if (!AllPathPointFlag.Contains(startIndex) || !AllPathPointFlag.Contains(endIndex)) return false;
    // The lookup creates the list when the key is absent. As both flags are checked first, a
    // refused link leaves no empty entry behind.
    FindPathFlagDic[startIndex].AddUnique(endIndex);
    return true;
}

bool FindPathFlag::SetLinkPointToPoint(Vector3 startPos, Vector3 endPos) {
    isDrawMoveLink = false;
    mStartPos = mMovePos = Vector3{};
    return SetLinkPointToPoint(GetIndexByPoint(startPos), GetIndexByPoint(endPos));
}

void FindPathFlag::SetDrawMoveLink(Vector3 startPos, Vector3 endPos, bool isDraw) {
    // The old drag ends before the checks, so a call with an unflagged start hides the line rather
    // than leaving the last one on show.
    isDrawMoveLink = false;
    isSel = false;
    if (!isDraw || !AllPathPointFlag.Contains(GetIndexByPoint(startPos))) return;
    mStartPos = startPos;
    mMovePos = endPos;
    isDrawMoveLink = true;
    isSel = AllPathPointFlag.Contains(GetIndexByPoint(endPos));
}

// Writes each one-way link into the records of both ends: a link from 205 to 310 puts 310 in the
// record of 205 and 205 in that of 310. Links to a cell that lost its flag stay in FindPathFlagDic
// but are passed over.
std::optional<PathPointMap> FindPathFlag::GetPathPointData() const {
    std::optional<PathPointMap> data;
    for (const auto& [from, links] : FindPathFlagDic) {
        if (!AllPathPointFlag.Contains(from)) continue;
        for (const uint32_t to : links) {
            if (!AllPathPointFlag.Contains(to)) continue;
            AddPathPointData(data, from, to);
            AddPathPointData(data, to, from);
        }
    }
    return data;
}

// Makes the map and the record on first use, so an export without a valid link stays empty.
// AddUnique keeps a pair linked in both directions from being listed twice.
void FindPathFlag::AddPathPointData(std::optional<PathPointMap>& pathPointDataDic, uint32_t startIndex,
                                    uint32_t endIndex) {
    if (!pathPointDataDic) pathPointDataDic.emplace();
    Shared<PathPointData>& record = (*pathPointDataDic)[startIndex];
    if (!record) record = MakeShared<PathPointData>();
    record->CurPointToPointIndexList.AddUnique(endIndex);
}

// Adds to the flags and links already there; nothing is cleared first. Each index must decode to a
// row and column that the height table has.
void FindPathFlag::SetPathPointData(const std::optional<PathPointMap>& pathPointDataDic,
                                    const std::optional<List<List<float>>>& arrHeightData) {
    if (!pathPointDataDic || !arrHeightData) return;
    for (const auto& [index, record] : *pathPointDataDic) {
        int row = 0;
        int col = 0;
        GetPointByIndex(index, row, col);
        // By index, not by a position that would be divided back into a cell.
        const Vector3 corner{static_cast<float>(row - mDataWidth / 2) * mGridSize, (*arrHeightData)[row][col],
                             static_cast<float>(col - mDataHeight / 2) * mGridSize};
        AddFlag(index, corner, false);
    }
    // A second pass, because a link is refused until both its cells are flagged, and a record may
    // name a cell that comes later in the map.
    for (const auto& [index, record] : *pathPointDataDic) {
        if (!record) continue;
        for (const uint32_t to : record->CurPointToPointIndexList) SetLinkPointToPoint(index, to);
    }
}

// Steps one cell at a time along the longer axis, x when both are equal, while an integer error
// term decides when the shorter axis moves too. From (0, 0) to (3, 1) the term is -1, 1, -3 at the
// three steps, and the cells are (0, 0), (1, 0), (2, 1), (3, 1). A diagonal step leaves out the
// two cells beside it.
List<Vector3> FindPathFlag::GetTowPosAllIntersectGrid(int srcX, float srcY, int srcZ, int dstX, float dstY, int dstZ) {
    const int dx = dstX - srcX;
    const int dz = dstZ - srcZ;
    const bool alongZ = std::abs(dx) < std::abs(dz);
    const int major = alongZ ? std::abs(dz) : std::abs(dx);
    const int minor = alongZ ? std::abs(dx) : std::abs(dz);
    const int stepX = dx >= 0 ? 1 : -1;
    const int stepZ = dz >= 0 ? 1 : -1;
    List<Vector3> cells;
    cells.Reserve(major + 1);
    int x = srcX;
    int z = srcZ;
    cells.Add({static_cast<float>(x), srcY, static_cast<float>(z)});
    int decision = 2 * minor - major;
    for (int k = 1; k <= major; ++k) {
        const bool minorToo = decision >= 0;
        if (alongZ) {
            z += stepZ;
            if (minorToo) x += stepX;
        } else {
            x += stepX;
            if (minorToo) z += stepZ;
        }
        decision += minorToo ? 2 * minor - 2 * major : 2 * minor;
        // From height 0 to 3 over three steps this gives 1, 2, 3. When both ends share a cell,
        // major is 0 and the loop never runs, so nothing divides by zero.
        const float y = srcY + (dstY - srcY) * static_cast<float>(k) / static_cast<float>(major);
        cells.Add({static_cast<float>(x), y, static_cast<float>(z)});
    }
    return cells;
}

bool FindPathFlag::IsValidForWalk(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, float canMoveHeight,
                                  int collisionSize, float modelHeight, bool doDynamicCollision) {
    canToPos = srcPos;
    const std::optional<Cell> from = CellOf(srcPos);
    const std::optional<Cell> to = CellOf(dstPos);
    if (!from || !to) return false;
    srcX = from->row;
    srcZ = from->col;
    dstX = to->row;
    dstZ = to->col;
    if (IsExceedIndex(srcX, srcZ) || IsExceedIndex(dstX, dstZ)) return false;
    const List<Vector3> cells = GetTowPosAllIntersectGrid(srcX, srcPos.y, srcZ, dstX, dstPos.y, dstZ);
    const auto passes = [&](const Vector3& cell) {
        return IsValidForWalk(static_cast<int>(cell.x), static_cast<int>(cell.z), cell.y, collisionSize, modelHeight,
                              doDynamicCollision);
    };
    if (!passes(cells[0])) return false;
    for (int i = 1; i < cells.Count(); ++i) {
        // Only a climb is limited.
        if (cells[i].y - cells[i - 1].y > canMoveHeight || !passes(cells[i])) return false;
        canToPos = cells[i];
    }
    canToPos = dstPos;
    return true;
}

bool FindPathFlag::IsValidForWalk(int, int, float, int, float, bool) const { return false; }

Vector3 FindPathFlag::CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Math::Clamp01(t);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void FindPathFlag::DrawGizmoBezier(Vector3 p1, Vector3 p2, List<Vector3>& points) {
    const Vector3 v = p2 - p1;
    if (v == Vector3{}) return;
    // The double cross product gives a direction square to the link, on its upper side. For a link
    // of 10 m along x it points straight up and both control points rise by 1 m. The curve itself
    // peaks at 0.75 m, since their weights at t = 0.5 add up to 0.75.
    const Vector3 offset =
        Vector3::Cross(v, Vector3::Cross(Vector3::Up(), v)).Normalized() * (v.Magnitude() * kArcRise);
    const Vector3 c1 = p1 + offset;
    const Vector3 c2 = p2 + offset;
    points.Add(p1);
    for (int i = 1; i <= kArcPieces; ++i) {
        points.Add(CubicBezier(p1, c1, c2, p2, static_cast<float>(i) / kArcPieces));
    }
}

List<PathFlagGuideLine> FindPathFlag::GuideLines() const {
    List<PathFlagGuideLine> lines;
    // What a drawing pass starts with.
    Color color = Color::White();
    if (isDrawMoveLink) {
        color = isSel ? Color::Black() : Color::Red();
        PathFlagGuideLine& line = lines.Add({color, {}});
        DrawGizmoBezier(mStartPos, mMovePos, line.points);
    }
    for (const auto& [from, links] : FindPathFlagDic) {
        const Ref<SceneObject>* start = AllPathPointFlag.Find(from);
        if (!start || !*start) continue;
        for (const uint32_t to : links) {
            const Ref<SceneObject>* end = AllPathPointFlag.Find(to);
            if (!end || !*end) continue;
            PathFlagGuideLine& line = lines.Add({color, {}});
            DrawGizmoBezier((*start)->Transform()->Position(), (*end)->Transform()->Position(), line.points);
        }
    }
    // DrawGizmoBezier adds no points for a zero-length link, such as a drag that has not moved
    // yet, so those lines are dropped here.
    lines.RemoveIf([](const PathFlagGuideLine& line) { return line.points.IsEmpty(); });
    return lines;
}

void FindPathFlag::OnLateFrame() {
    // With debugging switched off, the work goes on while line objects exist, so that those still
    // showing get hidden.
    if (!GlobalData::mDebug && mLines.IsEmpty()) return;
    const List<PathFlagGuideLine> lines = GlobalData::mDebug ? GuideLines() : List<PathFlagGuideLine>();
    mLines.RemoveIf([](const Ref<SceneObject>& object) { return !object; });
    // The pool grows to the number of arcs wanted, and surplus objects are switched off, not
    // destroyed: with 5 objects and 3 arcs, the last two go inactive.
    while (mLines.Count() < lines.Count()) {
        const Ref<SceneObject> object = SceneObject::Create("GuideLine", Object()->Transform());
        const Ref<LineRenderer> renderer = object->AddComponent<LineRenderer>();
        renderer->width = kLineWidth;
        renderer->SetSharedMaterial(Material::Create(BuiltInShader::Line));
        mLines.Add(object);
    }
    for (int i = 0; i < mLines.Count(); ++i) {
        const bool shown = i < lines.Count();
        mLines[i]->SetActive(shown);
        if (!shown) continue;
        const Ref<LineRenderer> renderer = mLines[i]->GetComponent<LineRenderer>();
        renderer->positions = lines[i].points;
        renderer->colors.keys = {{0, lines[i].color}};
    }
}

}  // namespace kage
