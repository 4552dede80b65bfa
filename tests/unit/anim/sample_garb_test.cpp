// The sample's ninjas as the dressing room and the world wear them: a costume piece cut away leaves the body under it
// shown, never a hole, on the models of both garbs, in the world and in the dressing room; the suit under the body
// piece costs no draw while that piece is worn; and the weapon glows where it is worn.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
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

constexpr const char* kBackPoint =
    "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Spine3/BackPoint";
constexpr const char* kScabbard =
    "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Spine3/BackPoint/Sheath/"
    "Scabbard";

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

// The weapon's enchant effect hangs from the points "WQ" and "WQ_2" at the model's root, and the weapon a ninja wears
// is the blade sheathed on his back: through a run, a double jump's somersault, a cut and a roll the points stand on
// the sheath's middle, where the glow rose from his hip, beside the empty right hand, before.
TEST_P(SampleGarb, TheWeaponsGlowHangsOnTheSheathedBladeInEveryPose) {
    ASSERT_TRUE(mModel);
    const Ref<Animator> animator = mModel->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    Ref<SceneTransform> scabbard = mModel->Transform()->Find(kScabbard);
    if (!scabbard) {
        // A model of the world wears its sheath as an attachment, on its back point.
        ASSERT_TRUE(mBundle.AddFromSample("Prefab/Character/Attach/Sheath.prefab"));
        const Ref<SceneObject> sheath = mBundle.Instantiate("Prefab/Character/Attach/Sheath.prefab");
        ASSERT_TRUE(sheath);
        const Ref<SceneTransform> back = mModel->Transform()->Find(kBackPoint);
        ASSERT_TRUE(back);
        sheath->Transform()->SetParent(back);
        sheath->Transform()->SetLocalPosition(Vector3::Zero());
        sheath->Transform()->SetLocalRotation(Quaternion::Identity());
        scabbard = sheath->Transform()->Find("Scabbard");
    }
    ASSERT_TRUE(scabbard);
    List<Ref<SceneTransform>> points;
    for (const char* name : {"WQ", "WQ_2"})
        if (const Ref<SceneTransform> point = mModel->Transform()->Find(name)) points.Add(point);
    ASSERT_FALSE(points.IsEmpty());
    for (const char* state : {"Run", "JumpTwoUp", "normalAttack_Combo_1", "Roll"}) {
        for (const float time : {0.f, 0.3f, 0.55f, 0.8f}) {
            animator->Play(state, 0, time);
            animator->Update(0);
            for (const Ref<SceneTransform>& point : points)
                EXPECT_LT(Vector3::Distance(point->Position(), scabbard->Position()), 0.05f)
                    << point->Object()->Name() << " in " << state << " at " << time;
        }
    }
}

// The two garbs in the world, and the dressing room's models of them.
INSTANTIATE_TEST_SUITE_P(Models, SampleGarb,
                         testing::Values("10010001", "10010011", "10010001Weapon", "10010011Weapon"));

}  // namespace
}  // namespace kage
