// Queries of the navigation mesh and the ground.
#pragma once

#include "base/math.h"
#include "engine/core/manager.h"

namespace kage {

class NavMeshDataManager : public Manager<NavMeshDataManager> {
public:
    // Whether units are pulled to the ground.
    void SetApplyGravity(bool apply);
    // The ground under the point, cast down from `upDistance` above it.
    float GetGroundHeight(Vector3 worldPoint, float upDistance);
};

}  // namespace kage
