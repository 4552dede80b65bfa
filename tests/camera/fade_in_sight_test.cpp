// A tree that fades while it stands between the follow camera and the player, and comes back once it stands aside.
#include "camera/fade_in_sight.h"

#include <utility>

#include "camera/camera_test.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

TEST(SegmentMeetsBox, MeetsOnlyWhatItPassesThrough) {
    // A trunk 0.4 m square and 3 m tall, standing at (0, 1.5, 0).
    const Bounds trunk{{0, 1.5f, 0}, {0.2f, 1.5f, 0.2f}};
    struct Case {
        Vector3 from, to;
        bool meets;
    };
    const Case cases[] = {
        {{0, 2, -5}, {0, 1, 5}, true},           // straight through
        {{0.19f, 2, -5}, {0.19f, 2, 5}, true},   // through its edge
        {{0.21f, 2, -5}, {0.21f, 2, 5}, false},  // a hair beside it
        {{0, 2, -5}, {0, 2, -1}, false},         // ends before it
        {{0, 2, 1}, {0, 2, 5}, false},           // starts past it
        {{0, 4, -5}, {0, 3.5f, 5}, false},       // over its top
        {{0, 3.2f, -5}, {0, 0.5f, 5}, true},     // down across its top
        {{0, 1, 0}, {0, 1, 0}, true},            // a point inside it
        {{-5, 1, -5}, {5, 1, 5}, true},          // across, corner to corner
    };
    for (const Case& each : cases)
        EXPECT_EQ(SegmentMeetsBox(each.from, each.to, trunk), each.meets)
            << each.from.x << " " << each.from.y << " " << each.from.z << " to " << each.to.x << " " << each.to.y << " "
            << each.to.z;
}

TEST(StandsBeforeLens, HoldsWhatIsAheadOfTheLensWithinItsReach) {
    // A lens 8 m up looking down at a player 8 m off: the way is 10.6 m long, and the fixed view's foreground 5.3 m
    // deep; the follow's lens, 2.5 m up and 5 m behind him, reaches kSightAtLens.
    const Vector3 high{0, 8, 0}, below{0, 1.2f, 8};
    const Vector3 follow{0, 2.5f, 0}, him{0, 1.2f, 5};
    const float foreground = kSightForeground * Vector3::Distance(high, below);
    const Vector3 crown{1.1f, 0.9f, 1.1f}, trunk{0.2f, 1.5f, 0.2f}, glow{0.45f, 0.45f, 0.45f};
    struct Case {
        const char* what;
        Vector3 eye, sight;
        float within;
        Vector3 centre, extents;
        bool before;
    };
    const Case cases[] = {
        {"a crown under the fixed lens, off the line to him, 4 m off",
         high,
         below,
         foreground,
         {-1.5f, 3.4f, 2.5f},
         crown,
         true},
        {"a crown over and behind it", high, below, foreground, {0, 9, -2}, crown, false},
        {"a crown beside him, farther than half the way", high, below, foreground, {3, 1, 6.5f}, crown, false},
        {"a crown about the lens", high, below, foreground, {0.5f, 8, 0.5f}, crown, true},
        {"a crown beside the lens, farther than half the way", high, below, foreground, {-7, 7, 0.5f}, crown, false},
        {"a trunk a hand's breadth beside the follow's lens",
         follow,
         him,
         kSightAtLens,
         {0.4f, 1.5f, 0.3f},
         trunk,
         true},
        {"a lantern's glow just under it and ahead", follow, him, kSightAtLens, {0, 1.85f, 0.4f}, glow, true},
        {"a trunk a metre beside it", follow, him, kSightAtLens, {1.2f, 1.5f, 0.5f}, trunk, false},
        {"a glow a hand's breadth behind it", follow, him, kSightAtLens, {0, 2.5f, -0.6f}, glow, false},
        {"a crown 3 m ahead of it, off the line", follow, him, kSightAtLens, {1.5f, 4, 3}, crown, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(StandsBeforeLens(each.eye, each.sight, Bounds{each.centre, each.extents}, each.within), each.before)
            << each.what;
}

TEST(EaseSightFade, FadesAndComesBackAtItsRateAndStopsAtEachEnd) {
    // The whole way from drawn whole to faded takes 1 / kSightFadeRate seconds.
    const float fullWay = 1 / kSightFadeRate;
    EXPECT_FLOAT_EQ(EaseSightFade(1, true, fullWay / 2), (1 + kSightFaded) / 2);
    EXPECT_FLOAT_EQ(EaseSightFade(1, true, fullWay * 3), kSightFaded);
    EXPECT_FLOAT_EQ(EaseSightFade(kSightFaded, true, 1), kSightFaded);
    EXPECT_FLOAT_EQ(EaseSightFade(kSightFaded, false, fullWay / 2), (1 + kSightFaded) / 2);
    EXPECT_FLOAT_EQ(EaseSightFade(kSightFaded, false, fullWay * 3), 1);
    EXPECT_FLOAT_EQ(EaseSightFade(1, false, 1), 1);
}

// The follow camera behind the player, looking along +z at him, and a tree whose trunk and crown are its renderers.
class FadeInSightTest : public CameraTest {
protected:
    FadeInSightTest() {
        mTree->Transform()->SetPosition({0, 0, 4});
        mTrunk->mesh = Mesh::Cube();
        mTrunk->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
        mTrunk->Transform()->SetLocalPosition({0, 1.5f, 0});
        mTrunk->Transform()->SetLocalScale({0.35f, 3, 0.35f});
        mCrown->mesh = Mesh::Cube();
        mCrown->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
        mCrown->Transform()->SetLocalPosition({0, 3.6f, 0});
        mCrown->Transform()->SetLocalScale({2, 2, 2});
        mRole->SetPosition({0, 0, 10});
    }

    static Ref<MeshRenderer> PartOf(const Ref<SceneObject>& tree, const char* name) {
        const Ref<SceneObject> part = SceneObject::Create(name);
        part->Transform()->SetParent(tree->Transform());
        return part->AddComponent<MeshRenderer>();
    }
    // A share below 1 turns on the keyword under which the shaders test their pixels against the pattern.
    static float DrawnOf(const Ref<MeshRenderer>& renderer) {
        const ShaderValues& block = renderer->GetPropertyBlock();
        const float fade = block.HasProperty("_Fade") ? block.GetFloat("_Fade") : 1;
        EXPECT_EQ(block.IsKeywordEnabled("FADE"), fade < 1) << renderer->Object()->Name();
        return fade;
    }

    Ref<SceneObject> mTree = SceneObject::Create("Tree");
    Ref<FadeInSight> mFade = mTree->AddComponent<FadeInSight>();
    Ref<MeshRenderer> mTrunk = PartOf(mTree, "Trunk");
    Ref<MeshRenderer> mCrown = PartOf(mTree, "Crown");
};

TEST_F(FadeInSightTest, ATreeBetweenTheLensAndThePlayerFadesWholeAndComesBackOnceAside) {
    const Vector3 eye{0, 2.5f, 0};
    const Vector3 sights[] = {{0, 1.2f, 10}, {0, 0.5f, 10}};
    for (int frame = 0; frame < 10; ++frame) FadeInSight::UpdateAll(&eye, sights, 0.1f);
    EXPECT_FLOAT_EQ(mFade->Fade(), kSightFaded);
    EXPECT_FLOAT_EQ(DrawnOf(mTrunk), kSightFaded);
    EXPECT_FLOAT_EQ(DrawnOf(mCrown), kSightFaded);

    // He walks on to the side: the lines pass a metre beside the trunk, under the crown.
    const Vector3 aside[] = {{2, 1.2f, 10}, {2, 0.5f, 10}};
    const Vector3 eyeAside{2, 2.5f, 0};
    FadeInSight::UpdateAll(&eyeAside, aside, 0.05f);
    EXPECT_GT(mFade->Fade(), kSightFaded);
    EXPECT_LT(mFade->Fade(), 1);
    for (int frame = 0; frame < 10; ++frame) FadeInSight::UpdateAll(&eyeAside, aside, 0.1f);
    EXPECT_FLOAT_EQ(DrawnOf(mTrunk), 1);

    // Hanging under its crown on the camera's side of the trunk, his look-at point in the crown's bounds, he is
    // in the tree rather than behind it, and it stays whole.
    const Vector3 hanging[] = {{0, 3, 3.25f}, {0, 2, 3.25f}};
    for (int frame = 0; frame < 10; ++frame) FadeInSight::UpdateAll(&eye, hanging, 0.1f);
    EXPECT_FLOAT_EQ(DrawnOf(mTrunk), 1);

    // A camera that does not follow him, as in a cut-scene or a talk, leaves the tree whole in its first frame.
    for (int frame = 0; frame < 10; ++frame) FadeInSight::UpdateAll(&eye, sights, 0.1f);
    ASSERT_LT(DrawnOf(mTrunk), 1);
    FadeInSight::UpdateAll(nullptr, {}, 1.0f / 30);
    EXPECT_FLOAT_EQ(DrawnOf(mTrunk), 1);
    // Taken out of the scene, it draws whole.
    for (int frame = 0; frame < 10; ++frame) FadeInSight::UpdateAll(&eye, sights, 0.1f);
    mTree->SetActive(false);
    EXPECT_FLOAT_EQ(DrawnOf(mTrunk), 1);
}

// The camera manager's follow step fades the tree that stands between its lens and the player.
TEST_F(FadeInSightTest, TheFollowFadesATreeBehindThePlayer) {
    Frame(30);
    const Vector3 lens = CameraPosition(), him = Looked();
    // The tree stands on the line from the lens to him.
    mTree->Transform()->SetPosition(Vector3::Lerp(lens, him, 0.4f) - Vector3{0, Vector3::Lerp(lens, him, 0.4f).y, 0});
    Frame(30);
    EXPECT_FLOAT_EQ(mFade->Fade(), kSightFaded);
    mTree->Transform()->SetPosition({30, 0, 30});
    Frame(30);
    EXPECT_FLOAT_EQ(mFade->Fade(), 1);
}

// The follow's lens that passes a trunk a hand's breadth off, beside the lines to the player, fades it as it fades one
// on the lines; a metre off, the trunk stays whole.
TEST_F(FadeInSightTest, TheFollowFadesATrunkRightAtItsLens) {
    // The crown high out of the way, so that the trunk alone is near the lens.
    mCrown->Transform()->SetLocalPosition({0, 30, 0});
    Frame(30);
    const Vector3 lens = CameraPosition(), him = Looked();
    const Vector3 across = Vector3::Cross(Vector3::Up(), him - lens).Normalized();
    for (const auto& [off, faded] : {std::pair{0.4f, true}, {1.2f, false}}) {
        mTree->Transform()->SetPosition(Vector3{lens.x, 0, lens.z} + across * off);
        Frame(30);
        for (const Vector3 sight : {him, mRole->Transform()->Position() + Vector3{0, 0.5f, 0}})
            ASSERT_FALSE(SegmentMeetsBox(lens, sight, mTrunk->WorldBounds())) << off;
        EXPECT_FLOAT_EQ(mFade->Fade(), faded ? kSightFaded : 1) << off;
    }
}

// A trunk a metre and a third before the follow's lens, two thirds of a metre beside the lines to the player, stands
// across a sixth of the picture: the lines from the corners of the lens's near plane to him meet it, and it fades
// with the one on the lines; one at the picture's edge stays whole.
TEST_F(FadeInSightTest, TheFollowFadesATrunkThatStandsInTheBoxFromItsNearPlaneToThePlayer) {
    mCamera->SetAspect(16.0f / 9);
    mCrown->Transform()->SetLocalPosition({0, 30, 0});
    Frame(30);
    const Vector3 lens = CameraPosition(), him = Looked();
    const Vector3 ahead = Vector3{him.x - lens.x, 0, him.z - lens.z}.Normalized();
    const Vector3 across = Vector3::Cross(Vector3::Up(), ahead);
    for (const auto& [off, faded] : {std::pair{0.65f, true}, {-0.65f, true}, {1.2f, false}}) {
        mTree->Transform()->SetPosition(Vector3{lens.x, 0, lens.z} + ahead * 1.3f + across * off);
        Frame(30);
        Bounds reach = mTrunk->WorldBounds();
        reach.extents = reach.extents + Vector3::One() * kSightMargin;
        for (const Vector3 sight : {him, mRole->Transform()->Position() + Vector3{0, 0.5f, 0}})
            ASSERT_FALSE(SegmentMeetsBox(lens, sight, reach)) << off;
        EXPECT_FLOAT_EQ(mFade->Fade(), faded ? kSightFaded : 1) << off;
    }
}

// Looking down on the player from high up, the fixed camera stands among the crowns: one below the lens, off the lines
// to him, fills the lower part of the picture, and fades as one on the lines does.
TEST_F(FadeInSightTest, TheFixedCameraFadesACrownUnderItsLens) {
    mManager->ChangeCameraMode(CameraMode_25DLock, true);
    Frame(30);
    const Vector3 lens = CameraPosition(), him = Looked();
    ASSERT_GT(lens.y - him.y, 1);
    // The crown's top a metre and a half under the lens, a little ahead of it and to its side.
    const Vector3 ahead = Vector3::Lerp(lens, him, 0.15f);
    mTree->Transform()->SetPosition({ahead.x + 1.5f, lens.y - 1.5f - 4.6f, ahead.z});
    Frame(30);
    for (const Vector3 sight : {him, mRole->Transform()->Position() + Vector3{0, 0.5f, 0}})
        ASSERT_FALSE(SegmentMeetsBox(lens, sight, mCrown->WorldBounds()));
    EXPECT_FLOAT_EQ(mFade->Fade(), kSightFaded);
    mTree->Transform()->SetPosition({30, 0, 30});
    Frame(30);
    EXPECT_FLOAT_EQ(mFade->Fade(), 1);
}

}  // namespace
}  // namespace kage
