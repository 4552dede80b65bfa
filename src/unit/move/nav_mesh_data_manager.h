// Queries of the navigation mesh and the ground.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class NavMeshDataManager : public Manager<NavMeshDataManager> {
public:
    // Whether units are pulled to the ground.
    void SetApplyGravity(bool apply);
    // The height of the ground hit by a ray cast down from `up` above the point, or y when nothing is hit.
    float GetGroundHeight(float x, float y, float z, float up);
};

}  // namespace kage
