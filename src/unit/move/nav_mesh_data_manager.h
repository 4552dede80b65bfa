// Queries of the navigation mesh and the ground.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class NavMeshDataManager : public Manager<NavMeshDataManager> {
public:
    // Whether units are pulled to the ground.
    PROPERTY bool ApplyGravity() const;
    void SetApplyGravity(bool apply);
};

}  // namespace kage
