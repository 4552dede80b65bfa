// The sample's ninjas as the dressing room and the world wear them: a costume piece cut away leaves the body under it
// shown, never a hole, on the models of both garbs, in the world and in the dressing room; and the suit under the body
// piece costs no draw while that piece is worn.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/base/folders.h"
#include "support/engine/engine_test.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fashion_rules.h"

namespace kage {
namespace {

class SampleGarb : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    SampleGarb() {
        RegisterSampleShaders();
        const std::string model = std::string("Prefab/Character/Role/") + GetParam() + ".prefab";
        mBundle.AddFromSample(model);
        for (const char* piece : {"Body", "Head", "Hood", "Hands", "Feet", "Under"}) {
            mBundle.AddFromSample(std::string("Prefab/Character/Mesh/Ninja") + piece + ".mesh");
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "sample/assets/Mat")) {
            if (entry.path().extension() == ".mat") {
                mBundle.AddFile(std::filesystem::relative(entry.path(), SourceFolder() / "sample/assets").string());
            }
        }
        // What the unit's slash effect is drawn with.
        mBundle.AddFromSample("Textures/Effect/Slash.png");
        mModel = mBundle.Instantiate(model);
    }

    // Whether a mesh that the model shows covers the point, in the model's rest pose (metres, standing on y = 0).
    bool Covered(Vector3 point) const {
        for (const Ref<SkinnedMeshRenderer>& renderer : mModel->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (renderer->mesh && renderer->mesh->bounds.Contains(point)) return true;
        }
        return false;
    }

    SampleBundle mBundle;
    Ref<SceneObject> mModel;
};

TEST_P(SampleGarb, TheBodyPieceCutAwayLeavesTheSuitUnderIt) {
    ASSERT_TRUE(mModel);
    const Ref<SceneTransform> body = mModel->Transform()->Find("Body");
    ASSERT_TRUE(body);
    const struct {
        const char* name;
        Vector3 at;
    } places[] = {
        {"chest", {0, 1.25f, 0}},        {"belly", {0, 0.95f, 0}},        {"left thigh", {-0.1f, 0.7f, 0}},
        {"right calf", {0.1f, 0.3f, 0}}, {"left arm", {-0.21f, 1.3f, 0}}, {"right forearm", {0.21f, 1.0f, 0}},
    };
    const Ref<SceneTransform> under = mModel->Transform()->Find(fashion::kUnderSuit);
    ASSERT_TRUE(under);
    // Under a whole body piece the suit is not drawn at all.
    EXPECT_FALSE(under->Object()->ActiveInHierarchy());
    for (const auto& place : places) EXPECT_TRUE(Covered(place.at)) << "the " << place.name << " worn";

    // The body piece cut away as the costumes cut it, and put back on.
    FashionAvatarUtil avatar;
    avatar.SetModel(mModel);
    avatar.SetFashionPartsVisible("Body", false);
    EXPECT_TRUE(under->Object()->ActiveInHierarchy());
    for (const auto& place : places) EXPECT_TRUE(Covered(place.at)) << "the " << place.name << " with the body cut";
    avatar.SetFashionPartsVisible("Hood", false);
    avatar.SetFashionPartsVisible("Body", true);
    EXPECT_FALSE(under->Object()->ActiveInHierarchy()) << "the suit drawn under the body put back on";

    // The suit stays inside the piece, so that the garb shows as it is while the piece is worn.
    const Bounds worn = body->Object()->GetComponent<SkinnedMeshRenderer>()->mesh->bounds;
    const Bounds suit = under->Object()->GetComponent<SkinnedMeshRenderer>()->mesh->bounds;
    for (const Vector3 corner : {suit.Min(), suit.Max()}) EXPECT_TRUE(worn.Contains(corner));
}

// The two garbs in the world, and the dressing room's models of them.
INSTANTIATE_TEST_SUITE_P(Models, SampleGarb,
                         testing::Values("10010001", "10010011", "10010001Weapon", "10010011Weapon"));

}  // namespace
}  // namespace kage
