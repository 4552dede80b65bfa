// Queries of the navigation mesh and the ground.
#pragma once

#include "base/math.h"
#include "engine/core/manager.h"

namespace kage {

class NavMeshDataManager : public Manager<NavMeshDataManager> {
public:
    // Whether units are pulled to the ground.
    PROPERTY bool ApplyGravity() const;
    void SetApplyGravity(bool apply);
    // The ground's height under the point, from upDistance metres above it; the point's own height on a miss.
    float GetGroundHeight(Vector3 worldPoint, float upDistance);
};

}  // namespace kage
