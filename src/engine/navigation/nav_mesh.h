// Questions put to the navigation mesh of the loaded scene.
#pragma once

#include <string_view>

#include "base/list.h"
#include "base/math.h"

namespace kage {

class NavMeshSurface;

// A Partial path ends as near to its target as the mesh allows.
enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    void Clear() {
        status = NavPathStatus::Invalid;
        corners.Clear();
    }

    NavPathStatus status = NavPathStatus::Invalid;
    // From the start to the end, both included; a path that goes nowhere has one.
    List<Vector3> corners;
};

class NavMesh {
public:
    static constexpr int kAllAreas = -1;

    // The number of the NavArea of that name, or -1.
    static int FindArea(std::string_view name);

    // The nearest point of the mesh within `maxDistance`. If there is none, `nearest` is left as it was.
    static bool SamplePosition(Vector3 point, Vector3& nearest, float maxDistance, int areaMask = kAllAreas);

    // Each end may lie half a metre beside the mesh and two metres above or below it; any further, and the path is
    // Invalid and the result false. A path that is used again keeps its memory.
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavPath& path);

private:
    friend class NavMeshSurface;

    static void Add(NavMeshSurface& surface);
    static void Remove(NavMeshSurface& surface);
};

}  // namespace kage
