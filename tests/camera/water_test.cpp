// Water surfaces: when their reflection and refraction render, with which cameras, layers and keywords.
#include <gtest/gtest.h>

#include "camera/quelto_water.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Mode = QueltoWater::WaterMode;

// These tests call the static maths of the water directly, with no scene or rendering, so each
// expected number can be worked out by hand.
TEST(WaterGeometry, RemaindersRoundHalvesToEvenAndTheMirrorFlipsAcrossThePlane) {
    // The remainder is taken from the nearest whole multiple, and a tie goes to the even one: 2.5
    // lies between 2 and 3 and takes 2, leaving 0.5, while 3.5 takes 4, leaving -0.5. A plain fmod
    // would give 0.5 for both.
    EXPECT_FLOAT_EQ(QueltoWater::IEEERemainder(2.5, 1), 0.5f);
    EXPECT_FLOAT_EQ(QueltoWater::IEEERemainder(3.5, 1), -0.5f);
    EXPECT_FLOAT_EQ(QueltoWater::IEEERemainder(0.25, 1), 0.25f);

    // The plane is given as normal and offset, so (0, 1, 0, -2) means y = 2. A height of 5 lies 3
    // above it and lands 3 below, at -1, with x and z unchanged.
    const Matrix4x4 mirror = QueltoWater::CalculateReflectionMatrix({0, 1, 0, -2});
    EXPECT_EQ(mirror.MultiplyPoint({3, 5, 1}), (Vector3{3, -1, 1}));

    // The plane y = 0 seen from a camera 4 above it, looking down -z of its own space along the world's -y.
    const Matrix4x4 view =
        Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS({0, 4, 0}, Quaternion::Euler(90, 0, 0), Vector3::One()).Inverse();
    // In the camera's space the world's up points back at the lens, which is +z. The water lies at
    // z = -4 there, so the plane equation z + w = 0 gives w = 4.
    const Vector4 plane = QueltoWater::CameraSpacePlane(view, {}, Vector3::Up(), 1, 0);
    EXPECT_NEAR(plane.z, 1, 1e-5f);
    EXPECT_NEAR(plane.w, 4, 1e-4f);
}

TEST(WaterGeometry, BoundsTakeTheirAbsoluteSizeAndTurnAboutTheVertical) {
    // The size -10 counts as 10, so the box reaches 5 along x and 1 along z. That holds x = 4 and
    // leaves out z = 4; the quarter turn below swaps the two.
    const QueltoWater::RenderBounds wide{0, Bounds::FromSize({}, {-10, 2, 2})};
    EXPECT_TRUE(QueltoWater::Contains(wide, {}, {4, 0, 0}));
    EXPECT_FALSE(QueltoWater::Contains(wide, {}, {0, 0, 4}));
    const QueltoWater::RenderBounds turned{90, wide.bounds};
    EXPECT_TRUE(QueltoWater::Contains(turned, {}, {0, 0, 4}));
    EXPECT_FALSE(QueltoWater::Contains(turned, {}, {4, 0, 0}));
}

class WaterTest : public AppTest {
protected:
    // The camera looks down at 30 degrees from a height of 5 and meets y = 0 near z = -1.3, inside
    // the 10 by 10 pond, so the water is in view. The unit manager gets no player here; a test
    // that needs one calls PlayerAt.
    WaterTest() {
        mCamera->Object()->SetTag("MainCamera");
        mCamera->Transform()->SetPosition({0, 5, -10});
        mCamera->Transform()->SetEulerAngles({30, 0, 0});
        mRole->SetTransform(mRole->Object()->Transform());
    }

    // Builds a pond that lies flat at the origin. The mode, mesh and material are set while it is
    // dormant, so the component wakes with them in place. mMaterial is replaced on each call and
    // so belongs to the latest pond.
    Ref<QueltoWater> Water(Mode mode) {
        const Ref<SceneObject> pond = SceneObject::CreateDormant("Pond");
        const Ref<MeshRenderer> surface = pond->AddComponent<MeshRenderer>();
        surface->mesh = Mesh::Quad();
        mMaterial = Material::Create(BuiltInShader::Unlit);
        mMaterial->SetVector("WaveSpeed", {1, 2, 3, 4});
        mMaterial->SetFloat("_WaveScale", 0.5f);
        surface->SetSharedMaterial(mMaterial);
        const Ref<QueltoWater> water = pond->AddComponent<QueltoWater>();
        water->waterMode = mode;
        pond->Wake();
        pond->Transform()->SetLocalScale({10, 10, 1});
        pond->Transform()->SetEulerAngles({90, 0, 0});
        return water;
    }

    // Makes the role the local player and puts it at the position. Later calls move the same role.
    void PlayerAt(Vector3 position) {
        mUnits->mRoleObject = mRole;
        mRole->Transform()->SetPosition(position);
    }

    // How many times each view rendered, and whether the reflection last rendered an empty frame.
    struct Renders {
        int reflection = 0;
        int refraction = 0;
        bool operator==(const Renders&) const = default;
    };
    Renders Count(const Ref<QueltoWater>& water) const { return {water->reflectionRenders, water->refractionRenders}; }
    // Takes the first mirror camera, so a frame must have been drawn before, and it suits tests
    // with one viewing camera. With more, look the camera up by its key, the viewing camera.
    static Ref<Camera> ReflectionCamera(const Ref<QueltoWater>& water) {
        return water->m_ReflectionCameras.Values().Get(0);
    }

    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera");
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    Shared<Material> mMaterial;
};

TEST_F(WaterTest, WithoutPlayerBothViewsRenderOnEveryDrawAndReachTheMaterial) {
    const Ref<QueltoWater> water = Water(Mode::Refractive);
    // Three frames give three renders of each view: with no player to test against the bounds,
    // neither view is reused from an earlier frame.
    Step(3);
    EXPECT_EQ(Count(water), (Renders{3, 3}));
    EXPECT_EQ(mMaterial->GetTexture("_ReflectionTex").Get(), water->m_ReflectionTexture.Get());
    EXPECT_EQ(mMaterial->GetTexture("_RefractionTex").Get(), water->m_RefractionTexture.Get());
    EXPECT_EQ(water->m_ReflectionTexture->Width(), 512);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled("WATER_REFRACTIVE"));
    EXPECT_FALSE(Shader::Globals()->IsKeywordEnabled("WATER_SIMPLE"));
    // The flag is static and shared by all water, so it must be down again once the frame is over.
    EXPECT_FALSE(QueltoWater::s_InsideWater);
    // The mirror camera looks up from below the water, and takes no layer of water.
    const Ref<Camera> mirror = ReflectionCamera(water);
    EXPECT_EQ(mirror->farClipPlane, 256);
    EXPECT_FALSE(Layers::IsInMask(QueltoWater::kWaterLayer, mirror->cullingMask));
    EXPECT_TRUE(Layers::IsInMask(QueltoWater::reflectionObjLayerIndex, mirror->cullingMask));

    // The offset moves with time, so its exact value is not checked. Adding two components keeps
    // the check from failing if one of them happens to be at 0.
    const Vector4 offset = mMaterial->GetVector("_WaveOffset");
    EXPECT_GT(std::abs(offset.x) + std::abs(offset.w), 0);
    // From the scale of 0.5 the four factors are 1, 1, 0.4 and 0.45, which gives 0.5, 0.5, 0.2 and
    // 0.225.
    EXPECT_EQ(mMaterial->GetVector("_WaveScale4"), (Vector4{0.5f, 0.5f, 0.2f, 0.225f}));
}

TEST_F(WaterTest, SimpleAndReflectiveWaterMakeOnlyWhatTheyUse) {
    const Ref<QueltoWater> simple = Water(Mode::Simple);
    Step(2);
    EXPECT_TRUE(simple->m_ReflectionCameras.IsEmpty());
    EXPECT_FALSE(simple->m_ReflectionTexture);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled("WATER_SIMPLE"));
    EXPECT_FALSE(Shader::Globals()->IsKeywordEnabled("WATER_REFLECTIVE"));
    // The keywords are global to all shaders, so the first pond has to go before the second one's
    // keywords are read.
    SceneObject::Destroy(simple->Object());

    const Ref<QueltoWater> mirror = Water(Mode::Reflective);
    Step(2);
    EXPECT_EQ(mirror->m_ReflectionCameras.Count(), 1);
    EXPECT_TRUE(mirror->m_RefractionCameras.IsEmpty());
    EXPECT_FALSE(mirror->m_RefractionTexture);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled("WATER_REFLECTIVE"));
}

TEST_F(WaterTest, ASizeOfNoneGivesNoViews) {
    const Ref<QueltoWater> water = Water(Mode::Refractive);
    // With no size there is nothing to render into: no texture is made, no view is counted, and
    // the water falls back to the simple keyword although its mode stays refractive.
    water->textureSize = 0;
    Step(2);
    EXPECT_FALSE(water->m_ReflectionTexture);
    EXPECT_EQ(Count(water), (Renders{0, 0}));
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled("WATER_SIMPLE"));
}

TEST_F(WaterTest, OutsideTheBoundsEachChangeGivesOneEmptyFrame) {
    const Ref<QueltoWater> water = Water(Mode::Refractive);
    // A bound in the water's own space, which is turned to lie flat: local y is the world's z.
    water->renderBounds.Add({0, Bounds::FromSize({}, {1, 1, 10})});
    PlayerAt({0, 0, 0});
    Step(2);
    EXPECT_EQ(Count(water), (Renders{2, 2}));
    // Drawn on every frame that reads it, the reflection draws only what the water reads; drawn for later frames,
    // whole.
    const std::optional<Rect> drawn = ReflectionCamera(water)->DrawnRect();
    ASSERT_TRUE(drawn);
    EXPECT_GE(drawn->x, 0);
    EXPECT_GE(drawn->y, 0);
    EXPECT_LE(drawn->XMax(), 1);
    EXPECT_LE(drawn->YMax(), 1);
    EXPECT_LT(drawn->width * drawn->height, 1);

    // The bound reaches half a unit along x, so 40 is far outside. The first frame out there
    // renders once with an empty mask, which wipes the old picture; the next two render nothing,
    // so the counts go from 2 to 3.
    PlayerAt({40, 0, 0});
    Step();
    EXPECT_EQ(ReflectionCamera(water)->cullingMask, 0);
    EXPECT_FALSE(ReflectionCamera(water)->DrawnRect());
    Step(2);
    EXPECT_EQ(Count(water), (Renders{3, 3}));

    // A static call reaches the pond through its flag and asks for one more empty frame. Of the
    // two frames that follow, one renders, so the counts go from 3 to 4.
    QueltoWater::SetReflectionNeedUpdate();
    EXPECT_TRUE(water->aEmptyFrameNeedUpdate);
    Step(2);
    EXPECT_EQ(Count(water), (Renders{4, 4}));

    // Back inside, each frame renders again, 4 + 2 = 6, and the mask holds layers once more.
    PlayerAt({0, 0, 0});
    Step(2);
    EXPECT_EQ(Count(water), (Renders{6, 6}));
    EXPECT_NE(ReflectionCamera(water)->cullingMask, 0);
}

TEST_F(WaterTest, NoRefractLayersMeansNoRefractionOnceItIsUpToDate) {
    const Ref<QueltoWater> water = Water(Mode::Refractive);
    water->refractLayers = 0;
    Step(3);
    // With no layers to draw, the refraction renders a single time and that picture is kept, while
    // the reflection goes on each frame.
    EXPECT_EQ(Count(water), (Renders{3, 1}));
}

TEST_F(WaterTest, ANewSizeRemakesBothTexturesAndReflectedObjectsGoBackToTheirLayers) {
    const Ref<QueltoWater> water = Water(Mode::Refractive);
    const Ref<SceneObject> tree = SceneObject::Create("Tree");
    tree->SetLayer(Layers::kBuild);
    water->reflectionObjs.Add(tree);
    // With no layers of its own to reflect, the mirror's mask holds just the layer that listed
    // objects are lent to while it renders. That makes the exact mask below predictable.
    water->reflectLayers = 0;
    // The first frame makes the textures at the old size, so that the second has something to
    // replace.
    Step();
    water->textureSize = 128;
    Step();
    EXPECT_EQ(water->m_ReflectionTexture->Width(), 128);
    EXPECT_EQ(water->m_RefractionTexture->Width(), 128);
    EXPECT_EQ(tree->Layer(), Layers::kBuild);
    EXPECT_EQ(ReflectionCamera(water)->cullingMask, 1 << QueltoWater::reflectionObjLayerIndex);
}

TEST_F(WaterTest, ACameraThatGoesTakesItsViewCamerasWithIt) {
    const Ref<QueltoWater> water = Water(Mode::Refractive);
    const Ref<Camera> story = Spawn<Camera>("StoryCamera");
    story->Transform()->SetPosition({0, 5, -10});
    story->Transform()->SetEulerAngles({30, 0, 0});
    story->depth = 1;
    Step();
    ASSERT_EQ(water->m_ReflectionCameras.Count(), 2);
    // The reference is held past the destruction on purpose: it turns false once its object is
    // destroyed, which shows that the mirror camera itself is gone and not merely dropped from the
    // dictionary.
    const Ref<Camera> left = water->m_ReflectionCameras.Get(story);
    SceneObject::Destroy(story->Object());
    Step(2);
    EXPECT_EQ(water->m_ReflectionCameras.Count(), 1);
    EXPECT_EQ(water->m_RefractionCameras.Count(), 1);
    EXPECT_FALSE(left);

    // Disabling releases the cameras and the texture at once, with no frame in between.
    water->SetEnabled(false);
    EXPECT_TRUE(water->m_ReflectionCameras.IsEmpty());
    EXPECT_FALSE(water->m_ReflectionTexture);
}

}  // namespace
}  // namespace kage
