// A tool's component for laying out a scene's path points: it flags cells as path points, each shown as a flat cube,
// links them one way, shows the links as arcs, and turns flags and links into the walkable data's link map and back.
// It keeps its own copy of the grid's sizes and never reads the loaded grid. Driven by development scripts only.
#pragma once

#include <cstdint>
#include <optional>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "unit/move/scene_walkable_data.h"

namespace kage {

using PathPointMap = Map<uint32_t, Shared<PathPointData>>;

// One arc of the editing view, as a line through its points.
struct PathFlagGuideLine {
    Color color;
    List<Vector3> points;
};

class FindPathFlag : public Component {
public:
    // Sizes in cells (rows along x, columns along z) and the cell edge in metres. Until they are positive, every
    // position lies outside and every index is 0.
    void Init(int width, int height, float gridSize);
    // Destroys the cubes and their parent, which nothing makes again, and forgets every link.
    void Clear();
    // For the cell of `worldPosition`. A cube added by a click sits on the point; one added from a cell's lower
    // corner, on the cell's centre. Removing keeps the links into the cell, which come back with its flag.
    void AddOrRemovePathPointFlag(bool isAddFlag, Vector3 worldPosition, bool bClick);

    // Point indexes: col + row × the height, as the grid's own.
    uint32_t GetIndexByPoint(Vector3 worldPosition) const;
    uint32_t GetIndexByPoint(int row, int col) const;
    void GetPointByIndex(uint32_t index, int& row, int& col) const;
    bool IsExceedIndex(int row, int col) const;

    // False unless both cells are flagged; a link is listed once.
    bool SetLinkPointToPoint(uint32_t startIndex, uint32_t endIndex);
    // The same for the cells of two positions, ending the dragged link.
    bool SetLinkPointToPoint(Vector3 startPos, Vector3 endPos);
    // Shows the link being dragged from a flagged cell; it is marked as selected when its free end is on a flag.
    void SetDrawMoveLink(Vector3 startPos, Vector3 endPos, bool isDraw);

    // Each link between two flagged cells, both ways; nothing when there is none.
    std::optional<PathPointMap> GetPathPointData() const;
    static void AddPathPointData(std::optional<PathPointMap>& pathPointDataDic, uint32_t startIndex, uint32_t endIndex);
    // Flags the map's cells, at heights [row][col] of `arrHeightData`, then links them; links to cells without a
    // record of their own are refused. Nothing unless both are given.
    void SetPathPointData(const std::optional<PathPointMap>& pathPointDataDic,
                          const std::optional<List<List<float>>>& arrHeightData);

    // The cells on the line between two cells, each as (row, height, col), the height interpolated.
    static List<Vector3> GetTowPosAllIntersectGrid(int srcX, float srcY, int srcZ, int dstX, float dstY, int dstZ);
    // A straight walk over the cells between two positions; canToPos holds the last cell passed as (row, height,
    // col). The per-cell form answers false for every cell, so a walk inside the grid never passes: nothing relies
    // on either.
    bool IsValidForWalk(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, float canMoveHeight, int collisionSize,
                        float modelHeight, bool doDynamicCollision);
    bool IsValidForWalk(int x, int z, float y, int collisionSize, float modelHeight, bool doDynamicCollision) const;

    // t is held to [0, 1].
    static Vector3 CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    // Appends the arc from p1 to p2 that bows up by a tenth of its length, in 20 pieces; nothing for a zero length.
    static void DrawGizmoBezier(Vector3 p1, Vector3 p2, List<Vector3>& points);
    // What the editing view draws: the dragged link, black when selected and red otherwise, then every link between
    // flags in the colour last set.
    List<PathFlagGuideLine> GuideLines() const;

    // The parent of the cubes: the scene object "FindPathFlag", found or made when the component is created.
    Ref<SceneObject> parentObj;
    // The flagged cells and their cubes, by point index.
    Map<uint32_t, Ref<SceneObject>> AllPathPointFlag;
    // The links, one way: from the key to each listed point.
    Map<uint32_t, List<uint32_t>> FindPathFlagDic;

private:
    struct Cell {
        int row;
        int col;
    };

    void OnCreated() override;
    // Draws GuideLines in a development build, since the client has no editing view of its own.
    void OnLateFrame() override;

    std::optional<Cell> CellOf(Vector3 worldPosition) const;
    void AddFlag(uint32_t index, Vector3 worldPosition, bool bClick);
    void RemoveFlag(uint32_t index);

    int mDataHeight = 0;
    int mDataWidth = 0;
    float mGridSize = 0;
    Vector3 mStartPos;
    Vector3 mMovePos;
    bool isDrawMoveLink = false;
    bool isSel = false;
    int srcX = 0;
    int srcZ = 0;
    int dstX = 0;
    int dstZ = 0;
    // The development build's lines, one object each, reused from frame to frame.
    List<Ref<SceneObject>> mLines;
};

}  // namespace kage
