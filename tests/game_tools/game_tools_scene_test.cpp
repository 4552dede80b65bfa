/*
 * Checks helpers that act on scene objects: geometry, ground height, model points, visibility,
 * layers, sorting orders, materials, buttons, scrolling, shaking and screenshots. Most tests hang
 * a small tree under one shared root, call a helper on it and read the objects back. Where a
 * change only shows after a frame, Step comes before the check. Several tests reuse the same
 * object for consecutive calls, so the order of their lines is part of what they check.
 */
#include "base/files.h"
#include "common/global_data.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/folders.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "fx/nc_delay.h"
#include "game_tools/game_tools.h"
#include "game_tools/material_util.h"
#include "game_tools/mesh_tools.h"
#include "game_tools/sorting_layer.h"
#include "script/lua_environment.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "ui/widgets/gui_button_scale.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

using testing::HasSubstr;

class ToolSceneTest : public AppTest {
protected:
    // A shake handler holds what its test counts with.
    ~ToolSceneTest() override { GameTools::UnregisterShakeDevice(); }

    // Without a parent the new object goes directly under the root.
    Ref<SceneObject> Child(std::string name, Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(std::move(name), (parent ? parent : mRoot)->Transform());
    }

    Ref<SceneObject> mRoot = SceneObject::Create("Root");
};

TEST_F(ToolSceneTest, ShapesIncludeTheirEdges) {
    // (3, 4) is exactly 5 from the centre, so it lies on the circle's edge, and in the ring test
    // on the inner one.
    EXPECT_TRUE(GameTools::InCircle({}, 5, {3, 4}));
    // A negative radius holds nothing, not even the centre.
    EXPECT_FALSE(GameTools::InCircle({}, -0.5f, {}));
    EXPECT_TRUE(GameTools::InRing({}, 5, 6, {3, 4}));
    EXPECT_FALSE(GameTools::InRing({}, -1, 6, {3, 4}));
    EXPECT_TRUE(GameTools::InRect({2, 1}, {0, 0}, {0, 2}, {2, 2}, {2, 0}));
    EXPECT_FALSE(GameTools::InRect({1, 3}, {0, 0}, {0, 2}, {2, 2}, {2, 0}));

    const Ref<SceneTransform> target = mRoot->Transform();
    // Straight above the origin: 1 away and at 90 degrees to forward. A sector of 179 reaches 89.5
    // to each side and misses it, and one of 180 just touches it.
    target->SetPosition({0, 1, 0});
    EXPECT_FALSE(GameTools::InSector({}, Vector3::Forward(), 1, 179, target));
    EXPECT_TRUE(GameTools::InSector({}, Vector3::Forward(), 1, 180, target));
    // The flat test drops the height, which puts the target on the centre itself, so even a radius
    // and an angle of 0 contain it.
    EXPECT_TRUE(GameTools::InSector2D({}, Vector3::Forward(), 0, 0, target));
    EXPECT_FALSE(GameTools::InSector2D({}, Vector3::Forward(), 1, -1, target));
}

TEST_F(ToolSceneTest, RandomPathsKeepTheirEnds) {
    // Four pieces make five points. The height is not random: the middle point is at half of 4,
    // while its x may stray from 4 by up to 1.
    const auto path = GameTools::GetRandomLockYPathBetween2Points({}, {8, 4, 0}, 4, 1);
    ASSERT_EQ(path->Count(), 5);
    EXPECT_EQ(path->Last(), (Vector3{8, 4, 0}));
    EXPECT_EQ((*path)[2].y, 2);
    EXPECT_NEAR((*path)[2].x, 4, 1);
    // With no pieces only the two ends remain, and with equal ends the path is empty.
    EXPECT_EQ(GameTools::GetRandomPathBetween2Points({}, {1, 0, 0}, 0, 1)->Count(), 2);
    EXPECT_TRUE(GameTools::GetRandomPathBetween2Points({}, {}, 4, 1)->IsEmpty());
}

TEST_F(ToolSceneTest, FindsTheGround) {
    mRoot->Transform()->SetPosition({0, 3, 0});
    mRoot->AddComponent<BoxCollider>();
    // A unit box centred at height 3 has its top at 3.5. The query's own height of -50, far below
    // the box, makes no difference.
    EXPECT_NEAR(GameTools::GetHeight({0, -50, 0}), 3.5f, 0.01f);
    // No collider stands there, and the answer is 0, which looks the same as ground at height 0.
    EXPECT_EQ(GameTools::GetHeight(9, 9), 0);
}

TEST_F(ToolSceneTest, ModelPointsFallBack) {
    const Ref<SceneObject> spine = Child("Bip001 Spine1");
    // The inner calls run first, which builds Bip001, then WQ, then Bone001 below each other.
    const Ref<SceneObject> blade = Child("Bone001", Child("WQ", Child("Bip001")));
    Child("Dummy004");
    const auto find = [&](GameDefine::ModelPoint point) {
        return GameDefine::GetModelPoint(mRoot->Transform(), point);
    };
    EXPECT_EQ(find(GameDefine::ModelPoint_Original), mRoot->Transform());
    // The model has no Spine2, so Spine1 takes its place.
    EXPECT_EQ(find(GameDefine::ModelPoint_Bip001_Spine2), spine->Transform());
    EXPECT_EQ(find(GameDefine::ModelPoint_Bip001_Weapon2), blade->Transform());
    // The child of that name exists directly under the root, yet this point is not found there.
    EXPECT_FALSE(find(GameDefine::Dummy004));
}

TEST_F(ToolSceneTest, HidesByScaleButOnlyActivatesTheInactive) {
    GameTools::SafeActive(mRoot, false);
    // The object counts as active for the engine even though it is hidden, so ActiveSelf cannot
    // tell whether SafeActive has hidden it.
    EXPECT_TRUE(mRoot->ActiveSelf());
    mRoot->SetActive(false);
    GameTools::SafeActive(mRoot, true);
    EXPECT_TRUE(mRoot->ActiveSelf());
    // Activating the inactive object did not undo the earlier hiding, so the helper's own question
    // still says no.
    EXPECT_FALSE(GameTools::SelfSafeActive(mRoot));
}

// A script may keep an object past its destruction. These helpers take it as missing, and every other call still
// refuses it.
TEST_F(ToolSceneTest, TheNullSafeHelpersTakeAKeptDestroyedObjectAsMissing) {
    LuaEnvironment lua;
    lua.Run(R"(
        gone = SceneObject.Create('Gone')
        frame = gone.Transform
        part = SceneObject.Create('Part'):AddComponent(Image)
        SceneObject.Destroy(gone)
        SceneObject.Destroy(part.Object))");
    // Lets the destruction finish while the script's globals go on holding the objects.
    Step(2);
    // Returns the script's error text, or an empty string if it ran through. Other kinds of
    // exception are not caught.
    const auto errorOf = [&](const std::string& source) {
        try {
            lua.Run(source, "kept");
        } catch (const LuaError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // Covers a destroyed object, a component whose object was destroyed and a destroyed object's
    // transform. The claims with "== nil" only check that the call returns without an error.
    for (const char* claim :
         {"GameTools.IsNullSceneObject(gone)", "GameTools.IsNullSceneObject(part)", "GameTools.IsNull(gone)",
          "GameTools.IsNull(part)", "not GameTools.SelfSafeActive(gone)", "GameTools.SafeDestroy(gone) == nil",
          "GameTools.SafeDestroy(part) == nil", "GameTools.SetActiveBetter(gone, true) == nil",
          "GameTools.SafeActive(gone, true) == nil", "GameTools.SafeActiveByPos(gone, false) == nil",
          "GameTools.ResetTransform(frame) == nil"}) {
        EXPECT_EQ(errorOf(fmt::format("assert({})", claim)), "") << claim;
    }
    for (const char* source : {"GameTools.SetLayer(frame, 1)", "GameTools.SetRendererOrder(gone, 1)"}) {
        EXPECT_THAT(errorOf(source), HasSubstr("has been destroyed")) << source;
    }
}

TEST_F(ToolSceneTest, LayersSpareAirWallsAndPlainWidgets) {
    const Ref<SceneObject> wall = Child("AirWall");
    const Ref<SceneObject> hidden = Child("Hidden", wall);
    const Ref<SceneObject> sparks = Child("Sparks");
    // Inactive objects must be reached as well, so this one is switched off before the layer is
    // set.
    hidden->SetActive(false);
    sparks->AddComponent<ParticleSystem>();
    GameTools::SetLayer(mRoot->Transform(), Layers::kUI);
    // Runs after SetLayer, so the particles end up invisible, while the root without particles
    // keeps the UI layer.
    GameTools::HideAllUIEffect(mRoot->Transform(), false);
    // Only the wall itself is spared. Its child still gets the new layer.
    EXPECT_EQ(wall->Layer(), Layers::kDefault);
    EXPECT_EQ(hidden->Layer(), Layers::kUI);
    EXPECT_EQ(mRoot->Layer(), Layers::kUI);
    EXPECT_EQ(sparks->Layer(), Layers::kInvisible);
}

TEST_F(ToolSceneTest, SortingOrdersShiftWithoutAccumulating) {
    const Ref<Renderer> renderer = Child("Glow")->AddComponent<MeshRenderer>();
    renderer->sortingOrder = -1500;
    GameTools::SetRendererOrderByParent(mRoot, 3000);
    // The renderer ends 500 below the parent's 3000, not the full 1500 that its own order was
    // below zero.
    EXPECT_EQ(renderer->sortingOrder, 2500);

    const Ref<LayerSortingOrder> order = mRoot->AddComponent<LayerSortingOrder>();
    // Two changes before a frame: the later one replaces the earlier, so the result is 2500 + 3
    // and not 2500 + 5.
    order->ChangeLayerSortingOrder(2);
    order->ChangeLayerSortingOrder(3);
    Step();
    EXPECT_EQ(renderer->sortingOrder, 2503);
    // Index 0 brings the base order back at once, without a frame, and lastLayerIndex keeps the
    // last value that was not 0.
    order->ChangeLayerSortingOrder(0);
    EXPECT_EQ(renderer->sortingOrder, 2500);
    EXPECT_EQ(order->lastLayerIndex, 3);
}

TEST_F(ToolSceneTest, AReplayLeavesDelayedPartsHidden) {
    const Ref<SceneObject> delayed = Child("Delayed");
    const Ref<SceneObject> late = Child("Late", delayed);
    delayed->AddComponent<NcDelay>();
    // With the whole tree off, what is active afterwards was switched on by the replay.
    for (const Ref<SceneObject> part : {mRoot, delayed, late}) part->SetActive(false);
    GameTools::ResumeEffect(mRoot->Transform());
    // The object with the delay is itself activated, and so is the root above it. Only what hangs
    // below the delay stays off.
    EXPECT_TRUE(delayed->ActiveInHierarchy());
    EXPECT_FALSE(late->ActiveSelf());
}

TEST_F(ToolSceneTest, TheRimVariantFollowsWhatCanBeSeen) {
    const auto material = Material::Create(BuiltInShader::Unlit);
    // Gives the material the two properties first. SetRim also gets a power of 1, but the check at
    // the end shows that it adds no property the material lacks.
    material->SetFloat("_RimIntensity", 0);
    material->SetColor("_RimColor", Color::White());
    // The rim needs an intensity above 0 and a colour other than black. Clear differs from black
    // only in its alpha, and that is enough to count as shown.
    const std::tuple<float, Color, bool> cases[] = {{0.5f, Color::Red(), true},
                                                    {0.5f, Color::Black(), false},
                                                    {0.5f, Color::Clear(), true},
                                                    {0, Color::Red(), false}};
    for (const auto& [intensity, color, shown] : cases) {
        MaterialUtil::SetRim(material, intensity, 1, color);
        EXPECT_EQ(material->IsKeywordEnabled("CEL_SHADING_RIM"), shown);
    }
    EXPECT_FALSE(material->HasProperty("_RimPower"));
}

TEST_F(ToolSceneTest, AMeshCopyDropsVertexDataThatNoLongerFits) {
    // Clones, so the shared built-in meshes are not changed.
    const Shared<Mesh> source = Mesh::Quad()->Clone();
    const Shared<Mesh> copy = Mesh::Cube()->Clone();
    // The copy starts with a cube's normals, which belong to other vertices. Keeping them beside
    // the quad's vertices would leave the two lists out of step.
    source->normals.Clear();
    MeshTools::Clone(source, copy);
    EXPECT_EQ(copy->vertices, source->vertices);
    EXPECT_TRUE(copy->normals.IsEmpty());
}

TEST_F(ToolSceneTest, GreyButtonsStopOnlyWhatIsAsked) {
    const Ref<Image> image = mRoot->AddComponent<Image>();
    // The order here is the order of the digits below: button scale, event listener, toggle.
    const List<Ref<Component>> parts = {mRoot->AddComponent<GUIButtonScale>(), GUIEventListener::Get(mRoot),
                                        mRoot->AddComponent<Toggle>()};
    // The steps build on each other. Without the third value only the scale changes: off when
    // grey, on again afterwards. False also stops the toggle but leaves clicks to the listener,
    // and true stops both. Restoring with false brings everything back, as in the last step.
    const std::tuple<bool, std::optional<bool>, std::string> steps[] = {{true, std::nullopt, "011"},
                                                                        {true, false, "010"},
                                                                        {true, true, "000"},
                                                                        {false, std::nullopt, "100"},
                                                                        {false, false, "111"}};
    for (const auto& [grey, disabledClick, expected] : steps) {
        GameTools::SetButtonGray(image, grey, disabledClick);
        std::string enabled;
        for (const Ref<Component> part : parts) enabled += part->Enabled() ? '1' : '0';
        EXPECT_EQ(enabled, expected);
        EXPECT_EQ(image->Material() == GlobalData::GetGrayMat(), grey);
    }
}

TEST_F(ToolSceneTest, ScrollListenersAreRemovedByTheirCallback) {
    const Ref<ScrollView> scroll = mRoot->AddComponent<ScrollView>();
    int calls = 0;
    const Action removed = [&] { calls += 10; };
    // The same callback is added on both sides of another one. If one copy survived the removal,
    // the count would be 11 instead of 1.
    for (const Action& callback : {removed, Action([&] { ++calls; }), removed})
        GameTools::ScrollonValueChangedAddListen(scroll, callback);
    GameTools::ScrollonValueChangedRemoveListener(scroll, removed);
    scroll->onValueChanged({});
    EXPECT_EQ(calls, 1);
}

TEST_F(ToolSceneTest, OnlyASharpRiseIsAShake) {
    int shakes = 0;
    GameTools::RegisterShakeDevice([&] { ++shakes; });
    // Only growth counts. 0.8 is not yet enough, the fall to -2 is ignored although it is larger,
    // the rise to -1.19 is 0.81 and counts, and the same value again is no change.
    for (const auto& [x, expected] : {std::pair{0.8f, 0}, {-2.0f, 0}, {-1.19f, 1}, {-1.19f, 1}}) {
        InputFeed::Motion({x, 0, 0}, {}, {});
        // The fed motion becomes the current input only with a frame, so this must come before
        // UpdateShake.
        Step();
        GameTools::UpdateShake();
        EXPECT_EQ(shakes, expected);
    }
}

TEST_F(ToolSceneTest, ScreenshotsStayInTheDataFolder) {
    LogCapture log;
    GameTools::GameToolShareCaptureScreen("shot");
    // The name leads out of the data folder, so it is refused with one logged error and no file.
    GameTools::GameToolShareCaptureScreen("../shot");
    Step();
    EXPECT_TRUE(FileExists(Folders::Data() + "/shot.png"));
    EXPECT_FALSE(FileExists(Folders::Data() + "/../shot.png"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace kage
