// The cel-shading light, the render queue shift, the indoor trigger and the near-plane depth quad.
#include <gtest/gtest.h>

#include "camera/box_rain.h"
#include "camera/cel_shading_light.h"
#include "camera/early_z.h"
#include "camera/in_door_trigger.h"
#include "camera/transparent_queue.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Checks scene helpers that act on other objects: a light that publishes its direction to the
// shaders, a component that shifts a material's queue, a trigger that marks the player indoors and
// moves the rain, and a quad laid before the scene camera for an interface element. Each fixture
// builds the objects its helper looks for. Components that read their fields on waking are made on
// a dormant object and woken last. The light tests share the static `activeLight` and a global
// shader vector, while the trigger tests call the enter and exit handlers directly, without
// physics.
class SceneLightTest : public AppTest {
protected:
    // `activeLight` is static and would otherwise carry over into the next test.
    ~SceneLightTest() override { CelShadingLight::activeLight = nullptr; }

    // The vector points against the light's forward, toward its source. `w` is 0 for a light
    // straight down and 1 for a level one.
    static Vector4 Published() { return Shader::Globals()->GetVector("_CelShadingLightDir"); }

    Ref<CelShadingLight> Light(Vector3 euler) {
        const Ref<CelShadingLight> light = Spawn<CelShadingLight>("Light");
        light->Transform()->SetEulerAngles(euler);
        return light;
    }
};

TEST_F(SceneLightTest, TheActiveLightPublishesItsDirectionAndFollowsItsTurns) {
    // A turn of 90 degrees about x points the light's forward straight down, so the published
    // direction is straight up.
    const Ref<CelShadingLight> down = Light({90, 0, 0});
    CelShadingLight::RegisterActiveLight(down);
    EXPECT_EQ(CelShadingLight::activeLight, down);
    const Vector4 up = Published();
    EXPECT_NEAR(up.y, 1, 1e-5f);
    EXPECT_NEAR(up.w, 0, 1e-5f);

    // Nothing registers the light again: the active light publishes its new direction during the
    // step.
    down->Transform()->SetEulerAngles({0, 0, 0});
    Step();
    const Vector4 level = Published();
    EXPECT_NEAR(level.z, -1, 1e-5f);
    EXPECT_NEAR(level.w, 1, 1e-5f);
}

TEST_F(SceneLightTest, RegisteringAgainOrUnregisteringAnotherChangesNothing) {
    const Ref<CelShadingLight> first = Light({90, 0, 0});
    const Ref<CelShadingLight> other = Light({0, 0, 0});
    CelShadingLight::RegisterActiveLight(first);
    // The sevens are a marker. Any of the next three calls that published again would overwrite
    // them.
    Shader::Globals()->SetVector("_CelShadingLightDir", {7, 7, 7, 7});
    CelShadingLight::RegisterActiveLight(first);
    CelShadingLight::RegisterActiveLight(nullptr);
    CelShadingLight::UnregisterActiveLight(other);
    EXPECT_EQ(Published().x, 7);
    EXPECT_EQ(CelShadingLight::activeLight, first);

    // No earlier light comes back, and the value stays.
    CelShadingLight::RegisterActiveLight(other);
    // Removing the active light leaves none, although `first` still exists. The shaders keep the
    // last direction, that of `other`, level along -z.
    CelShadingLight::UnregisterActiveLight(other);
    EXPECT_FALSE(CelShadingLight::activeLight);
    EXPECT_NEAR(Published().z, -1, 1e-5f);
}

TEST_F(SceneLightTest, ALightMarkedActiveRegistersItselfAndReadsAsNoneOnceDestroyed) {
    const Ref<SceneObject> holder = SceneObject::CreateDormant("Light");
    // Set before waking, since the light registers itself when it wakes.
    holder->AddComponent<CelShadingLight>()->isActive = true;
    holder->Wake();
    const Ref<CelShadingLight> light = holder->GetComponent<CelShadingLight>();
    EXPECT_EQ(CelShadingLight::activeLight, light);
    SceneObject::Destroy(holder);
    Step();
    EXPECT_FALSE(CelShadingLight::activeLight);
}

TEST_F(SceneLightTest, TheQueueShiftsOnTheRenderersOwnMaterialOnly) {
    const auto shared = Material::Create(BuiltInShader::Unlit);
    shared->SetQueue(RenderQueue::Transparent);
    const Ref<SceneObject> holder = SceneObject::CreateDormant("Glass");
    holder->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    holder->AddComponent<TransparentQueue>()->depth = 10;
    holder->Wake();
    const Ref<MeshRenderer> renderer = holder->GetComponent<MeshRenderer>();
    // 3000 plus the depth of 10. The renderer now holds a material of its own, so others that use
    // the shared one keep their queue.
    EXPECT_EQ(renderer->SharedMaterial()->Queue(), 3010);
    EXPECT_EQ(shared->Queue(), 3000);

    // Without a material there is nothing to shift.
    const Ref<SceneObject> bare = SceneObject::CreateDormant("Bare");
    bare->AddComponent<MeshRenderer>();
    bare->AddComponent<TransparentQueue>()->depth = 10;
    EXPECT_NO_THROW(bare->Wake());
}

class InDoorTest : public AppTest {
protected:
    // The player is 5 from the origin on the level (a 3-4-5 triangle), which keeps the expected
    // push exact, and the rain's height of 10 shows whether a push alters it.
    InDoorTest() {
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->Transform()->SetPosition({3, 0, 4});
        mRain->Transform()->SetPosition({0, 10, 0});
    }

    Ref<InDoorTrigger> House(Vector3 position) {
        const Ref<InDoorTrigger> trigger = Spawn<InDoorTrigger>("House");
        trigger->Transform()->SetPosition(position);
        return trigger;
    }

    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    // Must stay declared after `mRole`, whose object it is added to.
    Ref<Collider> mBody = mRole->Object()->AddComponent<CapsuleCollider>();
    Ref<BoxRain> mRain = Spawn<BoxRain>("Rain");
};

TEST_F(InDoorTest, NestedHousesPushTheRainOnceAndLeavingEitherEndsIndoors) {
    const Ref<InDoorTrigger> outer = House({0, 0, 0});
    const Ref<InDoorTrigger> inner = House({1, 0, 1});
    // The level offset (3, 0, 4) has length 5, so its direction is (0.6, 0, 0.8), and 7.5 times
    // that is (4.5, 0, 6). The rain keeps its own height of 10.
    outer->OnTriggerEnter(mBody);
    EXPECT_TRUE(mRole->InDoor());
    // 7.5 from the house toward the player, level.
    EXPECT_EQ(mRain->Transform()->Position(), (Vector3{4.5f, 10, 6}));
    // A push from this house would have put the rain near (5.2, 10, 7.2), so the unchanged
    // position shows that entering while already indoors moves nothing.
    inner->OnTriggerEnter(mBody);
    EXPECT_EQ(mRain->Transform()->Position(), (Vector3{4.5f, 10, 6}));

    // Indoors is a plain state, not a count of houses: the first exit ends it though the outer
    // house has not been left, and the second exit changes nothing.
    inner->OnTriggerExit(mBody);
    EXPECT_FALSE(mRole->InDoor());
    outer->OnTriggerExit(mBody);
    EXPECT_FALSE(mRole->InDoor());
}

TEST_F(InDoorTest, OthersAreIgnoredAndAPlayerLevelWithTheHouseLeavesTheRainInPlace) {
    const Ref<Collider> stranger = Spawn<SphereCollider>("Crate");
    // The house is straight above the player, so the level offset is zero and gives no direction
    // to push in. The player still counts as indoors.
    const Ref<InDoorTrigger> house = House({3, 5, 4});
    house->OnTriggerEnter(stranger);
    EXPECT_FALSE(mRole->InDoor());

    house->OnTriggerEnter(mBody);
    EXPECT_TRUE(mRole->InDoor());
    EXPECT_EQ(mRain->Transform()->Position(), (Vector3{0, 10, 0}));
}

// Sets up two cameras: the scene camera, whose near plane is to carry the quad, and an
// orthographic interface camera that sees the element. The panel is the element's parent.
class EarlyZTest : public AppTest {
protected:
    EarlyZTest() {
        mScene->Object()->SetTag("MainCamera");
        mScene->nearClipPlane = 0.5f;
        mInterface->Object()->SetTag("UICamera");
        mInterface->orthographic = true;
        // Half the height of the view, which is thus 10 units tall. Camera and panel share x and
        // y, so the panel's origin is in the middle of the view.
        mInterface->orthographicSize = 5;
        mInterface->Transform()->SetPosition({100, 0, -10});
        mPanel->Transform()->SetPosition({100, 0, 0});
    }

    Ref<EarlyZ> Cover() {
        const Ref<SceneObject> element = SceneObject::CreateDormant("Element");
        const Ref<EarlyZ> cover = element->AddComponent<EarlyZ>();
        // The material is assigned before waking, and the element wakes already under its parent.
        cover->mtrl = Material::Create(BuiltInShader::Unlit);
        element->Wake(mPanel->Transform());
        element->Transform()->SetLocalPosition({0, 0, 0});
        return cover;
    }

    Ref<Camera> mScene = Spawn<Camera>("SceneCamera");
    Ref<Camera> mInterface = Spawn<Camera>("UICamera");
    Ref<SceneObject> mPanel = SceneObject::Create("Panel");
};

TEST_F(EarlyZTest, TheQuadLiesOnTheSceneCamerasNearPlaneUnderTheElement) {
    const Ref<EarlyZ> cover = Cover();
    cover->Transform()->SetLocalEulerAngles({0, 0, 30});
    Step();
    ASSERT_TRUE(cover->coverGo);
    EXPECT_EQ(cover->coverGo->Transform()->Parent(), mScene->Transform());
    // The step clears the element's own turn of 30 degrees, so the quad is built from an upright
    // element.
    EXPECT_EQ(cover->Transform()->LocalRotation(), Quaternion{});
    Step();
    // The element spans the middle fifth of the interface camera's height, so the quad spans the same of the
    // scene camera's near plane.
    const Vector3 corner = mScene->WorldToViewportPoint(cover->coverVertices[0]);
    // A fifth of the height runs from 0.4 to 0.6. The view is wider than tall by the aspect, so
    // the same 0.1 is divided by it across. The depth is the near plane's 0.5 plus 0.01, just
    // inside what the camera draws.
    EXPECT_NEAR(corner.x, 0.5f - 0.1f / mInterface->Aspect(), 1e-4f);
    EXPECT_NEAR(corner.y, 0.4f, 1e-4f);
    EXPECT_NEAR(corner.z, 0.51f, 1e-4f);
    const Ref<SceneTransform> quad = cover->coverGo->Transform();
    const Shared<Mesh> mesh = cover->coverMesh;
    // The mesh holds its corners in the quad's own space, while `coverVertices` holds them in the
    // world.
    EXPECT_EQ(quad->TransformPoint(mesh->vertices[2]), cover->coverVertices[2]);
    EXPECT_EQ(mesh->subMeshes[0].indices.Count(), 6);

    // The quad hangs under the scene camera, not the element, so the component has to switch it
    // along with itself; this happens at once, without a step.
    cover->SetEnabled(false);
    EXPECT_FALSE(cover->coverGo->ActiveSelf());
    cover->SetEnabled(true);
    EXPECT_TRUE(cover->coverGo->ActiveSelf());
}

TEST_F(EarlyZTest, AnElementWithoutParentKeepsItsLastQuadAndTheQuadGoesWithIt) {
    const Ref<EarlyZ> cover = Cover();
    Step();
    const Vector3 before = cover->coverVertices[0];
    // Without a parent the corners are not worked out again, even though the element moves far
    // away.
    cover->Transform()->SetParent(nullptr);
    cover->Transform()->SetPosition({50, 50, 50});
    Step();
    EXPECT_EQ(cover->coverVertices[0], before);

    // Taken before the element is destroyed. The quad is a child of the camera, so it would
    // outlive the element if the component did not remove it.
    const Ref<SceneObject> quad = cover->coverGo;
    SceneObject::Destroy(cover->Object());
    Step();
    EXPECT_FALSE(quad);
}

TEST_F(EarlyZTest, WithoutAnInterfaceCameraItTurnsItselfOff) {
    // Untagged before the element wakes, since the camera is looked for then: the component is off
    // without a single step.
    mInterface->Object()->SetTag("Untagged");
    const Ref<EarlyZ> cover = Cover();
    EXPECT_FALSE(cover->Enabled());
}

}  // namespace
}  // namespace kage
