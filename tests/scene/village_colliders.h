// The sample village's colliders and walls, with the navigation mesh baked from them as pack bakes it, for tests of
// walks and bodies against the village's own ground.
#pragma once

#include <string>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine/engine_test.h"
#include "support/game/sample_bundle.h"

namespace kage {

class VillageColliders : public EngineTest {
protected:
    VillageColliders() {
        mColliders = Instantiate("Scenes/10600001/colliders");
        const Ref<SceneObject> walls = Instantiate("Scenes/10600001/walls");
        if (!mColliders || !walls) return;
        Spawn<NavMeshSurface>("NavMesh")->data = NavMeshData::Load(NavMeshSurface::Bake({mColliders, walls}));
    }

    // A template of the sample's village, expanded with the sample's libraries; `bare` draws its blocks with nothing,
    // for a prop whose colliders are all that a test needs. None when the sample has no such template.
    static Ref<SceneObject> Instantiate(const std::string& name, bool bare = false) {
        SampleBundle bundle;
        if (bare) {
            bundle.SetLibrary("lib/village.lua",
                              "local village = {}\n"
                              "function village.block(name, material, position, scale, rotation)\n"
                              "    return Object(name) { position = position, scale = scale, rotation = rotation }\n"
                              "end\n"
                              "return village\n");
        }
        return bundle.AddFromSample(name + ".prefab") ? bundle.Instantiate(name + ".prefab") : nullptr;
    }

    // The colliders' template, none when the sample has none; the tests assert it first.
    Ref<SceneObject> mColliders;
};

}  // namespace kage
