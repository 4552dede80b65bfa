// The sample village's colliders and walls, with the navigation mesh baked from them as pack bakes it, for tests of
// walks and bodies against the village's own ground.
#pragma once

#include <string>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_controller.h"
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

    // The sample's prop of row `row` of the npc table, its colliders alone, standing at `at` on the ground where the
    // development server puts it. None when the sample has no such prop; the tests assert it first.
    static Ref<SceneObject> Prop(const std::string& row, Vector2 at) {
        const Ref<SceneObject> prop = Instantiate("Prefab/Character/Npc/" + row, true);
        if (prop) prop->Transform()->SetPosition({at.x, 0, at.y});
        return prop;
    }

    // A walk by hand: where the player starts on the ground, and the step of each stride.
    struct HandWalk {
        Vector2 from, step;
    };

    // The local player's controller at `at` on the ground, as the mover sets it up.
    Ref<CharacterController> Walker(Vector2 at) {
        const Ref<CharacterController> body = Spawn<CharacterController>("Walker");
        body->SetRadius(kPlayerRoom);
        body->SetHeight(1.52f);
        body->SetCenter({0, 0.77f, 0});
        body->stepOffset = 0.7f;
        body->skinWidth = 0.011f;
        body->Transform()->SetPosition({at.x, 0.05f, at.y});
        return body;
    }

    // Whether a point stands on the navigation mesh: the mesh's nearest point lies within 5 cm of it on the ground.
    static bool OnMesh(Vector3 at) {
        Vector3 nearest;
        return NavMesh::SamplePosition(at, nearest, 0.5f) &&
               Vector2::Distance({nearest.x, nearest.z}, {at.x, at.z}) < 0.05f;
    }

    // The local player's controller's radius, in metres.
    static constexpr float kPlayerRoom = 0.3f;

    // The colliders' template, none when the sample has none; the tests assert it first.
    Ref<SceneObject> mColliders;
};

}  // namespace kage
