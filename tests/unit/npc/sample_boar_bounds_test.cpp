// The bounds of the sample's boars as their clips pose them, which picking, their plates, the fade before the lens and
// the camera read: the chief's, at its row's size, hold its body and stand off it by little. A ball round each bone as
// far as its farthest vertex stood 0.48 m off each flank, the bounds more than twice as wide as the body.
// And the body round each one's middle by which the development server keeps them apart holds each as it is drawn.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "config/world/npc_data.h"
#include "devserver/fights.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine/posed_mesh.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"
#include "support/game/table_fixture.h"
#include "unit/move/round_bodies.h"

namespace kage {
namespace {

// Metres that the bounds may stand off the posed body on each side, at the chief's size: a bone's box turned with it
// holds the corners that its own pieces leave empty, most of all the head's as it gores (0.29 m before the snout).
constexpr float kMostLoose = 0.3f;
// The chief of the meadow's boars, the largest, and the first of the meadow's monsters.
constexpr int64_t kChief = 30004, kFirstMonster = 30001;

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

// The development server keeps the meadow's monsters apart, and off the players, by a body round each one's middle:
// each, as every clip poses it at its row's size, is drawn within that body, whichever way it faces, and the body
// stands off its snout by little. The 0.5 m that it kept before left the snout a quarter of a metre out of it, in the
// next boar's rear or at a player's hip. So is it within the body that the client keeps a player's walk off
// (DrawnReach), which the client takes from its meshes' boxes, as the server's is not told to it.
TEST_F(SampleBoarBounds, EachMonsterIsDrawnWithinTheBodyThatTheServerKeepsForIt) {
    // Metres that the server's body, and the client's, may stand off the farthest drawn point.
    constexpr float kMostLoose = 0.03f, kClientLoose = 0.1f;
    constexpr int kSteps = 20;
    for (int index = 0; index < devserver::Meadow::kMonsters; ++index) {
        const int64_t id = kFirstMonster + index;
        const float body =
            id == devserver::Meadow::kBossConfigId ? devserver::Meadow::kChiefBody : devserver::Meadow::kBoarBody;
        const Shared<NpcItem> row = NpcData::GetNpcItem(id);
        ASSERT_TRUE(row) << id;
        const Ref<SceneObject> model = mBundle.Instantiate("Prefab/Character/Npc/30301.prefab");
        ASSERT_TRUE(model);
        model->Transform()->SetLocalScale(Vector3::One() * (row->ScaleMode / 100.f));
        const Ref<Animator> animator = model->GetComponent<Animator>();
        const Ref<SkinnedMeshRenderer> skin = model->GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_TRUE(animator && skin && skin->mesh);
        float farthest = 0;
        for (const char* clip : {"Idle", "Run", "FightRun", "RunStop", "Attack_1", "GetHitForward", "GetHitDead"}) {
            ASSERT_TRUE(animator->HasState(0, Animator::Hash(clip))) << clip;
            float reach = 0;
            for (int step = 0; step <= kSteps; ++step) {
                animator->Play(clip, Animator::kAnyLayer, static_cast<float>(step) / kSteps);
                animator->Update(0);
                reach = std::max(reach, PosedReach(*skin->mesh, skin->bones, model->Transform()->Position()));
            }
            EXPECT_LE(reach, body) << id << " " << clip << ": drawn out of its body";
            farthest = std::max(farthest, reach);
        }
        EXPECT_GT(farthest, body - kMostLoose) << id << ": a body well beyond its drawn reach";
        // The body that the client keeps a player's walk off holds the monster as drawn, and stands off it by little,
        // whichever way it faces.
        for (const float heading : {0.f, 37.f, 90.f, 200.f}) {
            model->Transform()->SetEulerAngles({0, heading, 0});
            const float kept = DrawnReach(*model, model->Transform()->Position());
            EXPECT_GE(kept, farthest) << id << " facing " << heading << ": drawn out of the client's body";
            EXPECT_LT(kept, farthest + kClientLoose) << id << " facing " << heading << ": a loose body";
        }
    }
}

}  // namespace
}  // namespace kage
