// Other units that stand between the follow camera and the player fade, and come back whole once they stand aside.
#include "camera/units_in_sight.h"

#include <span>
#include <string>

#include "camera/body_near_camera.h"
#include "camera/camera_test.h"
#include "camera/fade_in_sight.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shader_values.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

TEST(BodyInTheWay, ABodyBeforeThePlayerOnOrNearALineOfSightIsInTheWay) {
    // The lens 5 m behind the player's look-at point, looking along +z; lines to it and to his knees.
    const Vector3 eye{0, 2, 0};
    const Vector3 sights[] = {{0, 1.2f, 5}, {0, 0.5f, 5}};
    // A body 0.5 m wide and 1.8 m tall at (x, z).
    const auto body = [](float x, float z) { return Bounds{{x, 0.9f, z}, {0.25f, 0.9f, 0.25f}}; };
    struct Case {
        float x, z;
        bool inTheWay;
    };
    const Case cases[] = {
        {0, 2.5f, true},      // on the line, halfway
        {0.6f, 2.5f, true},   // its side a few centimetres off the line
        {1.1f, 2.5f, true},   // its side most of a metre off the line, large beside her in the foreground
        {1.5f, 2.5f, false},  // its side more than a metre off the line
        {0.2f, 3.5f, true},   // on the line, 1.5 m before her
        {0.9f, 3.5f, false},  // its side most of a metre off the line, 1.5 m before her: beside her in the picture
        {0, 4.5f, false},     // beside the player rather than before her
        {0, 7, false},        // behind her
        {0, -1, false},       // behind the lens
    };
    for (const Case& each : cases)
        EXPECT_EQ(BodyInTheWay(eye, sights, body(each.x, each.z)), each.inTheWay) << each.x << " " << each.z;
}

// A team mate a step before her, in the last stretch of the way from the lens, counts only where a line passes through
// his bounds; her lines run down her middle, and with his side a few centimetres off them he stood whole over half of
// her. The places are those of a client by the elder, her camera turned about her: her middle, then either half of
// her covered, then one whose side comes to her arm and one who stands clear beside her in the picture.
TEST(BodyInTheWay, ATeamMateAStepBeforeHerWhoCoversHalfOfHerIsInTheWay) {
    const Vector3 sights[] = {{7.08f, 1.2f, 4.8f}, {7.08f, 0.5f, 4.8f}};
    const Bounds mate{{6.17f, 0.91f, 4.42f}, {0.29f, 0.91f, 0.3f}};
    struct Case {
        const char* what;
        Vector3 eye;
        bool inTheWay;
    };
    const Case cases[] = {
        {"over her middle", {-0.64f, 2.86f, 3.53f}, true},
        {"over her right half", {-0.73f, 2.86f, 4.34f}, true},
        {"over her left half, his middle 0.79 m nearer the lens", {2.12f, 2.86f, -1.25f}, true},
        {"his arm at her arm", {-0.73f, 2.86f, 5.14f}, false},
        {"beside her", {-0.65f, 2.86f, 6.02f}, false},
    };
    for (const Case& each : cases) EXPECT_EQ(BodyInTheWay(each.eye, sights, mate), each.inTheWay) << each.what;
}

// What share of a body is drawn: faded in the way as a tree is, and near the lens as the player's own body is as far
// off, so that a team mate a step behind her or beside her close to the lens is drawn through, never left out.
TEST(UnitFadeGoal, ABodyInTheWayOrNearTheLensIsDrawnFadedAndOneElsewhereWhole) {
    const auto body = [](float x, float z) { return Bounds{{x, 0.9f, z}, {0.25f, 0.9f, 0.25f}}; };
    struct Case {
        const char* what;
        Vector3 eye;
        float x, z, drawn;
    };
    // Her look-at point and knees at z 5; the follow's lens 5 m behind her, or brought in to 2 m by a wall.
    const Vector3 far{0, 2.5f, 0}, near{0, 1.8f, 3};
    const Case cases[] = {
        {"a team mate a step behind her", far, 0, 4, kSightFaded},
        {"a boar biting her from the lens's side", far, 0.2f, 3.6f, kSightFaded},
        {"a passer-by beside her", far, 1.5f, 4.5f, 1},
        {"one off the lines, 2.8 m from the lens", far, 1.6f, 1.6f, 0.68f},
        {"one behind the lens", far, 0, -0.5f, 1},
        {"a team mate beside her, the lens brought in", near, 0.8f, 5, 0.28f},
        {"one at the lens's side, the lens brought in", near, 0.6f, 3.5f, 0.15f},
        {"one behind her, the lens brought in", near, 0, 6.5f, 1},
    };
    for (const Case& each : cases) {
        const Vector3 sights[] = {{0, 1.4f, 5}, {0, 0.5f, 5}};
        EXPECT_NEAR(UnitFadeGoal(each.eye, sights, body(each.x, each.z)), each.drawn, 0.01f) << each.what;
    }
}

// Two villagers with skinned bodies, and the player behind whom the follow camera stands.
class UnitsInSightTest : public CameraTest {
protected:
    Ref<RoleObject> Villager(const std::string& name, Vector3 feet, Vector3 size = {0.5f, 1.8f, 0.5f}) {
        const Ref<RoleObject> unit = Spawn<RoleObject>(name);
        unit->SetTransform(unit->Object()->Transform());
        const Ref<SceneObject> model = SceneObject::Create("Model");
        model->Transform()->SetParent(unit->Transform());
        unit->ModelObject = model;
        const Ref<SceneObject> part = SceneObject::Create("Body");
        part->Transform()->SetParent(model->Transform());
        part->Transform()->SetLocalPosition({0, size.y / 2, 0});
        part->Transform()->SetLocalScale(size);
        const Ref<SkinnedMeshRenderer> skin = part->AddComponent<SkinnedMeshRenderer>();
        skin->mesh = Mesh::Cube();
        skin->SetSharedMaterial(Material::Create(BuiltInShader::Lit));
        unit->SetPosition(feet);
        return unit;
    }

    // A share below 1 turns on the keyword under which the shaders test their pixels against the pattern.
    static float Drawn(const Ref<RoleObject>& unit) {
        const Ref<Renderer> body = unit->ModelObject->GetComponentInChildren<Renderer>();
        const ShaderValues& block = body->GetPropertyBlock();
        const float fade = block.HasProperty("_Fade") ? block.GetFloat("_Fade") : 1;
        EXPECT_EQ(block.IsKeywordEnabled("FADE"), fade < 1) << unit->Object()->Name();
        return fade;
    }
};

TEST_F(UnitsInSightTest, AUnitOnTheLineFadesEasedAndOneBesideItStaysWhole) {
    Map<ObjID, Ref<IUnitObject>> units;
    mRole->SetPosition({0, 0, 10});
    const Ref<RoleObject> onTheLine = Villager("Goro", {0, 0, 6});
    const Ref<RoleObject> beside = Villager("Tetsu", {2.5f, 0, 6});
    units.Set({1, 1}, onTheLine);
    units.Set({2, 1}, beside);
    units.Set({3, 1}, mRole);
    const Vector3 eye{0, 2.5f, 3};
    const Vector3 sights[] = {{0, 1.2f, 10}, {0, 0.5f, 10}};
    UnitsInSight fades;
    fades.Update(&eye, sights, mRole, units, 0.05f);
    EXPECT_LT(fades.FadeOf(onTheLine), 1);
    EXPECT_GT(fades.FadeOf(onTheLine), kSightFaded);
    for (int frame = 0; frame < 10; ++frame) fades.Update(&eye, sights, mRole, units, 0.1f);
    EXPECT_FLOAT_EQ(Drawn(onTheLine), kSightFaded);
    EXPECT_FLOAT_EQ(Drawn(beside), 1);

    // He steps aside: the villager comes back whole, eased, and is let go.
    onTheLine->SetPosition({-3, 0, 6});
    fades.Update(&eye, sights, mRole, units, 0.05f);
    EXPECT_GT(Drawn(onTheLine), kSightFaded);
    EXPECT_LT(Drawn(onTheLine), 1);
    for (int frame = 0; frame < 10; ++frame) fades.Update(&eye, sights, mRole, units, 0.1f);
    EXPECT_FLOAT_EQ(Drawn(onTheLine), 1);

    // A camera that does not follow him, as a talk's cut to a speaker who stood in the way, leaves everyone whole
    // in its first frame.
    onTheLine->SetPosition({0, 0, 6});
    for (int frame = 0; frame < 10; ++frame) fades.Update(&eye, sights, mRole, units, 0.1f);
    ASSERT_FLOAT_EQ(Drawn(onTheLine), kSightFaded);
    fades.Update(nullptr, {}, mRole, units, 1.0f / 30);
    EXPECT_FLOAT_EQ(Drawn(onTheLine), 1);
}

// The follow's lens 8 m off her, at its field of view, and the stick and the combat buttons in the picture's lower
// corners, as the main screen draws them.
class LoomingTest : public UnitsInSightTest {
protected:
    LoomingTest() {
        mRole->SetPosition({0, 0, 8});
        mCamera->Transform()->SetPosition(kEye);
        mCamera->Transform()->SetRotation(Quaternion::LookRotation(kSights[0] - kEye));
        mCamera->fieldOfView = 50;
        mCamera->SetAspect(16.0f / 9);
    }

    // Its share after a second of frames, as the camera tells the plates.
    float Settled(UnitsInSight& fades, const Ref<RoleObject>& unit, std::span<const Rect> controls,
                  const Ref<IUnitObject>& self, const Ref<IUnitObject>& target = nullptr) {
        Map<ObjID, Ref<IUnitObject>> units;
        units.Set({1, 1}, unit);
        units.Set({2, 1}, mRole);
        for (int frame = 0; frame < 10; ++frame)
            fades.Update(&kEye, kSights, self, units, 0.1f, mCamera.Get(), controls, target);
        return fades.FadeOf(unit);
    }

    static inline const Vector3 kEye{0, 3.2f, 0};
    static inline const Vector3 kSights[] = {{0, 1.2f, 8}, {0, 0.5f, 8}};
    static inline const Rect kControls[] = {{0.03f, 0.05f, 0.1f, 0.18f}, {0.69f, 0, 0.31f, 0.36f}};
};

// Off her lines of sight and more than 3 m off the lens, where the rules of the way and of the lens leave it whole, a
// body before her that stands over the controls twice as tall as she does, or over a fifth of the picture, is drawn
// through; a small one there, one as far off as she is, she herself and the unit she has locked are drawn whole.
TEST_F(LoomingTest, ABodyBeforeHerThatStandsLargeOverTheControlsOrTheViewIsDrawnFaded) {
    struct Case {
        const char* what;
        Vector3 feet, size;
        bool controls = true;
        bool self = false, target = false;
        float drawn = kSightFaded;
    };
    const Vector3 villager{0.5f, 1.8f, 0.5f};
    const Case cases[] = {
        {"Kenta 4.4 m off the lens, over the combat buttons", {1.8f, 0, 3.3f}, villager},
        {"a villager at the picture's left edge, over the stick", {-2.6f, 0, 3.4f}, villager},
        {"as tall between the stick and the buttons", {-1.4f, 0, 3.3f}, villager, true, false, false, 1},
        {"a dog over the combat buttons", {1.8f, 0, 3.3f}, {0.5f, 0.6f, 0.5f}, true, false, false, 1},
        {"a cart over a fifth of the picture, no controls shown", {-2, 0, 3.6f}, {1.8f, 2.6f, 1.8f}, false},
        {"a giant as far off as she is, over a quarter of it", {2.5f, 0, 9.5f}, {4, 5, 4}, true, false, false, 1},
        {"she herself over the buttons", {1.8f, 0, 3.3f}, villager, true, true, false, 1},
        {"the boar she has locked, over the buttons", {1.8f, 0, 3.3f}, villager, true, false, true, 1},
    };
    for (const Case& each : cases) {
        const Ref<RoleObject> unit = Villager(each.what, each.feet, each.size);
        UnitsInSight fades;
        const std::span<const Rect> controls =
            each.controls ? std::span<const Rect>(kControls) : std::span<const Rect>{};
        EXPECT_FLOAT_EQ(Settled(fades, unit, controls, each.self ? Ref<IUnitObject>(unit) : Ref<IUnitObject>(mRole),
                                each.target ? Ref<IUnitObject>(unit) : nullptr),
                        each.drawn)
            << each.what;
        EXPECT_FLOAT_EQ(Drawn(unit), each.drawn) << each.what;
        SceneObject::DestroyImmediate(unit->Object());
    }
}

// One faded over the buttons stays faded as he takes a step off, still nearly as tall there, which would leave one
// first seen there whole, and is whole again, eased, once he stands off; no lens, as the tests above, looms nothing.
TEST_F(LoomingTest, ALoomingBodyStaysFadedAtTheBoundAndIsWholeOnceItStandsOff) {
    const Ref<RoleObject> kenta = Villager("Kenta", {1.8f, 0, 3.3f});
    UnitsInSight fades;
    ASSERT_FLOAT_EQ(Settled(fades, kenta, kControls, mRole), kSightFaded);
    kenta->SetPosition({1.8f, 0, 3.9f});
    EXPECT_FLOAT_EQ(Settled(fades, kenta, kControls, mRole), kSightFaded);
    UnitsInSight fresh;
    EXPECT_FLOAT_EQ(Settled(fresh, kenta, kControls, mRole), 1);

    kenta->SetPosition({1.8f, 0, 6});
    Map<ObjID, Ref<IUnitObject>> units;
    units.Set({1, 1}, kenta);
    fades.Update(&kEye, kSights, mRole, units, 0.1f, mCamera.Get(), kControls);
    EXPECT_GT(Drawn(kenta), kSightFaded);
    EXPECT_LT(Drawn(kenta), 1);
    EXPECT_FLOAT_EQ(Settled(fades, kenta, kControls, mRole), 1);

    kenta->SetPosition({1.8f, 0, 3.3f});
    units.Set({1, 1}, kenta);
    for (int frame = 0; frame < 10; ++frame) fades.Update(&kEye, kSights, mRole, units, 0.1f);
    EXPECT_FLOAT_EQ(fades.FadeOf(kenta), 1);
}

// A unit that leaves or dies gives its model back to the pool, from which the next unit of its kind takes it as it is:
// one faded as it went is whole again, whether its unit went first or only its model.
TEST_F(UnitsInSightTest, AModelGivenBackWhileFadedIsWholeAgain) {
    mRole->SetPosition({0, 0, 10});
    const Ref<RoleObject> fallen = Villager("Boar", {0, 0, 6});
    const Ref<RoleObject> gone = Villager("Bot", {0.3f, 0, 7});
    const Ref<SceneObject> fallenModel = fallen->ModelObject, goneModel = gone->ModelObject;
    Map<ObjID, Ref<IUnitObject>> units;
    units.Set({1, 1}, fallen);
    units.Set({2, 1}, gone);
    units.Set({3, 1}, mRole);
    const Vector3 eye{0, 2.5f, 3};
    const Vector3 sights[] = {{0, 1.2f, 10}, {0, 0.5f, 10}};
    UnitsInSight fades;
    for (int frame = 0; frame < 10; ++frame) fades.Update(&eye, sights, mRole, units, 0.1f);
    ASSERT_FLOAT_EQ(Drawn(fallen), kSightFaded);
    ASSERT_FLOAT_EQ(Drawn(gone), kSightFaded);

    // The one's model is pooled while its unit stays a moment; the other's unit is destroyed with the model kept.
    fallenModel->Transform()->SetParent(nullptr);
    fallen->ModelObject = nullptr;
    goneModel->Transform()->SetParent(nullptr);
    units.Remove({2, 1});
    SceneObject::DestroyImmediate(gone->Object());
    fades.Update(&eye, sights, mRole, units, 0.1f);
    for (const Ref<SceneObject>& model : {fallenModel, goneModel}) {
        const ShaderValues& block = model->GetComponentInChildren<Renderer>()->GetPropertyBlock();
        EXPECT_FLOAT_EQ(block.HasProperty("_Fade") ? block.GetFloat("_Fade") : 1, 1) << model->Name();
        EXPECT_FALSE(block.IsKeywordEnabled("FADE")) << model->Name();
    }
}

}  // namespace
}  // namespace kage
