// Bodies against the village's walls and props, as its colliders and its navigation mesh hold them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/assets/bundle_file.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "pack/description.h"
#include "support/base/folders.h"
#include "support/engine/engine_test.h"
#include "unit/move/round_bodies.h"

namespace kage {
namespace {

class VillageBodies : public EngineTest {
protected:
    VillageBodies() {
        mColliders = Instantiate("Scenes/10600001/colliders");
        const Ref<SceneObject> walls = Instantiate("Scenes/10600001/walls");
        if (!mColliders || !walls) return;
        Spawn<NavMeshSurface>("NavMesh")->data = NavMeshData::Load(NavMeshSurface::Bake({mColliders, walls}));
    }

    // A template of the sample's village, expanded with the sample's libraries.
    static Ref<SceneObject> Instantiate(const std::string& name) {
        const std::optional<Bytes> description = ReadFile(SourceFolder() / "sample/assets" / (name + ".prefab.lua"));
        if (!description) return nullptr;
        pack::Files library;
        for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "lib")) {
            library.emplace("lib/" + entry.path().filename().string(), *ReadFile(entry.path()));
        }
        Map<std::string, Bytes> files;
        for (auto& [path, content] : pack::ExpandDescription(name + ".prefab.lua", *description, library)) {
            files.Set(path, std::move(content));
        }
        const Ref<SceneObject> original =
            BundleFile::FromFiles("Village.bundle", std::move(files))->Load(name + ".prefab").As<Ref<SceneObject>>();
        return original ? SceneObject::Instantiate(original) : nullptr;
    }

    Ref<SceneObject> mColliders;
};

// Sen's walk home from the meadow's edge (quest_criteria 200102) turns round the pond beside the square's crate: bent
// round the crate as the mover bends it, it keeps her middle out of the crate's body and her body out of every wall,
// and ends at her door.
TEST_F(VillageBodies, SensWalkHomeKeepsClearOfTheCrateAndTheWalls) {
    ASSERT_TRUE(mColliders);
    // The crate where the development server puts it, its ball's radius, and an escort's room.
    const StandingBody crate{{3, -2.2f}, 0.4f};
    constexpr float kEscortRoom = 0.25f, kHalfShoulders = 0.3f;
    const Vector3 born{20, 0, 4}, home{5.6f, 0, -4};
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(born, home, NavMesh::kAllAreas, path));
    const auto onMesh = [](Vector3 at) {
        Vector3 nearest;
        return NavMesh::SamplePosition(at, nearest, 0.5f) &&
               Vector2::Distance({nearest.x, nearest.z}, {at.x, at.z}) < 0.05f;
    };
    const std::vector<StandingBody> bodies{crate};
    const List<Vector3> walk = RoundBodies(path.corners, bodies, kEscortRoom, onMesh);
    ASSERT_GE(walk.Count(), 2);
    EXPECT_LT(Vector2::Distance({walk.Last().x, walk.Last().z}, {home.x, home.z}), 0.05f) << "her door";

    // The houses' walls as the colliders place them, 3.2 m along x and 4 m along z.
    const Vector2 houses[] = {{-7, 10}, {7, 10}, {-8, -4}, {8, -4}};
    const auto intoWall = [&](Vector2 at) {
        float deepest = -1e9f;
        for (const Vector2 house : houses) {
            const float outX = std::abs(at.x - house.x) - 1.6f, outZ = std::abs(at.y - house.y) - 2;
            const float out = outX > 0 && outZ > 0 ? std::hypot(outX, outZ) : std::max(outX, outZ);
            deepest = std::max(deepest, kHalfShoulders - out);
        }
        return deepest;
    };
    constexpr float kStep = 0.05f;
    for (int index = 1; index < walk.Count(); ++index) {
        const Vector2 a{walk[index - 1].x, walk[index - 1].z}, b{walk[index].x, walk[index].z};
        const int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / kStep));
        for (int step = 0; step <= steps; ++step) {
            const Vector2 at = a + (b - a) * (static_cast<float>(step) / static_cast<float>(steps));
            EXPECT_GE(Vector2::Distance(at, crate.centre), crate.radius + kEscortRoom - 0.01f)
                << "in the crate at " << at.x << ", " << at.y;
            EXPECT_LE(intoWall(at), 0.01f) << "her body in a wall at " << at.x << ", " << at.y;
        }
    }
}

}  // namespace
}  // namespace kage
