// The bounds of the sample's boars as their clips pose them, which picking, their plates, the fade before the lens and
// the camera read: the chief's, at its row's size, hold its body and stand off it by little. A ball round each bone as
// far as its farthest vertex stood 0.48 m off each flank, the bounds more than twice as wide as the body.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "config/world/npc_data.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine/posed_mesh.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

// Metres that the bounds may stand off the posed body on each side, at the chief's size: a bone's box turned with it
// holds the corners that its own pieces leave empty, most of all the head's as it gores (0.29 m before the snout).
constexpr float kMostLoose = 0.3f;
// The chief of the meadow's boars, the largest.
constexpr int64_t kChief = 30004;

class SampleBoarBounds : public TableTest {
protected:
    SampleBoarBounds() {
        RegisterSampleShaders();
        for (const char* path : {"Prefab/Character/Npc/30301.prefab", "Prefab/Character/Mesh/Boar.mesh"})
            EXPECT_TRUE(mBundle.AddFromSample(path)) << path;
        const std::filesystem::path assets = SourceFolder() / "sample/assets";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Mat")) {
            if (entry.path().extension() == ".mat")
                mBundle.AddFile(std::filesystem::relative(entry.path(), assets).string());
        }
        mTables.AddXml("npc", ReadFile(SourceFolder() / "sample/tables/npc.xml"));
        NpcData().Init();
    }
    ~SampleBoarBounds() override { NpcData().Clear(); }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    SampleBundle mBundle;
};

TEST_F(SampleBoarBounds, TheChiefsBoundsHoldItsBodyInEveryClipAndLittleMore) {
    const Shared<NpcItem> row = NpcData::GetNpcItem(kChief);
    ASSERT_TRUE(row);
    const Ref<SceneObject> model = mBundle.Instantiate("Prefab/Character/Npc/30301.prefab");
    ASSERT_TRUE(model);
    model->Transform()->SetPosition({30, 0, 5});
    model->Transform()->SetLocalScale(Vector3::One() * (row->ScaleMode / 100.f));
    const Ref<Animator> animator = model->GetComponent<Animator>();
    const Ref<SkinnedMeshRenderer> skin = model->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(animator);
    ASSERT_TRUE(skin && skin->mesh);

    // Each clip at its middle (the trot's legs, the goring head, the fall), facing along an axis of the world, so
    // that the box round the body is the body's own.
    for (const auto& [clip, heading] : {std::pair{"Idle", 0.f},
                                        {"Run", 90.f},
                                        {"Attack_1", 0.f},
                                        {"Attack_1", -90.f},
                                        {"GetHitForward", 180.f},
                                        {"GetHitDead", 0.f}}) {
        model->Transform()->SetEulerAngles({0, heading, 0});
        ASSERT_TRUE(animator->HasState(0, Animator::Hash(clip))) << clip;
        animator->Play(clip, Animator::kAnyLayer, 0.5f);
        animator->Update(0);
        const Bounds body = PosedBox(*skin->mesh, skin->bones);
        const Bounds bounds = skin->WorldBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(bounds.Min()[axis], body.Min()[axis] + 1e-3f) << clip << ", axis " << axis << ": cut";
            EXPECT_GE(bounds.Max()[axis], body.Max()[axis] - 1e-3f) << clip << ", axis " << axis << ": cut";
            EXPECT_LT(body.Min()[axis] - bounds.Min()[axis], kMostLoose) << clip << ", axis " << axis << ": loose";
            EXPECT_LT(bounds.Max()[axis] - body.Max()[axis], kMostLoose) << clip << ", axis " << axis << ": loose";
        }
    }
}

}  // namespace
}  // namespace kage
