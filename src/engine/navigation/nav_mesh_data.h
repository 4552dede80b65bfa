// A baked navigation mesh, and the baking of one from a scene's ground.
#pragma once

#include <array>
#include <memory>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"

class dtNavMeshQuery;

namespace kage {

// What a piece of ground is for. A query's area mask has the bit of each area that it may cross.
enum class NavArea { Walkable = 0, NotWalkable = 1, FindPath = 2 };

// In world space. It faces the side from which its corners run clockwise.
struct NO_SCRIPT NavTriangle {
    std::array<Vector3, 3> corners;
    NavArea area = NavArea::Walkable;
};

// Metres and degrees.
struct NavBakeSettings {
    SAVED float agentRadius = 0.3f;
    SAVED float agentHeight = 1.6f;
    SAVED float stepHeight = 0.7f;
    SAVED float maxSlope = 45;
    SAVED float cellSize = 0.15f;
    SAVED float cellHeight = 0.1f;
};

class NavMeshData {
public:
    // The contents of a ".navmesh" file; the same input gives the same bytes. Throws Error for settings that make no
    // sense and for a scene with nowhere to stand.
    NO_SCRIPT static Bytes Bake(const List<NavTriangle>& triangles, const NavBakeSettings& settings = {});
    // Throws Error for a damaged file.
    static Shared<NavMeshData> Load(ByteView file);

    NO_SCRIPT const dtNavMeshQuery& Query() const { return *mQuery; }

private:
    explicit NavMeshData(std::shared_ptr<dtNavMeshQuery> query) : mQuery(std::move(query)) {}

    // Keeps its mesh alive.
    std::shared_ptr<dtNavMeshQuery> mQuery;
};

}  // namespace kage
