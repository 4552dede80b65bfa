// The village's lanterns, their night glows and the lamps by the doors fade while they stand between the follow camera
// and the player, and stay whole beside that line.
#include <string>

#include <gtest/gtest.h>

#include "camera/fade_in_sight.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_values.h"
#include "support/engine/engine_test.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

class VillageSight : public EngineTest {};

// The least share drawn of the renderers under `root`; each share below 1 has the pattern's keyword on.
float Drawn(const Ref<SceneObject>& root) {
    float least = 1;
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
        const ShaderValues& block = renderer->GetPropertyBlock();
        const float fade = block.HasProperty("_Fade") ? block.GetFloat("_Fade") : 1;
        EXPECT_EQ(block.IsKeywordEnabled("FADE"), fade < 1) << renderer->Object()->Name();
        least = std::min(least, fade);
    }
    return least;
}

TEST_F(VillageSight, WhatStandsOnTheLineFromTheLensToThePlayerFadesAndWhatStandsBesideItDoesNot) {
    RegisterSampleShaders();
    SampleBundle bundle;
    // The player stands at (0, 8) with the lens 5 m behind him, looking along +z: on the line, a lantern with its
    // glow before his legs and a house whose door lamp hangs before his head; a lantern and its glow a step aside;
    // and a lantern and its glow just behind him, where the halo would show through his faded body.
    const std::string_view props =
        "local v, w = require('village'), require('weather')\n"
        "return Object 'Props' {\n"
        "    v.lantern('On the line', 0, 6), w.glow(0, 0.85, 6),\n"
        "    v.lantern('Aside', 1.5, 6), w.glow(1.5, 0.85, 6),\n"
        "    v.house('House', -1.88, 4.75, 90, 'Mat/Plaster.mat', 'Mat/RoofRed.mat'),\n"
        "    v.lantern('Behind', 0, 8.8), w.glow(0, 0.85, 8.8),\n"
        "}";
    bundle.Add("Props.prefab", AsBytes(props));
    for (const char* material : {"Plaster", "Wood", "Window", "Lantern", "RoofRed", "Stone", "NightGlow"})
        ASSERT_TRUE(bundle.AddFile(std::string("Mat/") + material + ".mat")) << material;
    const Ref<SceneObject> scene = bundle.Instantiate("Props.prefab");
    ASSERT_TRUE(scene);
    const auto child = [&](int index) { return scene->Transform()->GetChild(index)->Object(); };
    const Ref<SceneObject> lantern = child(0), glow = child(1), aside = child(2), asideGlow = child(3);
    const Ref<SceneTransform> house = child(4)->Transform();
    const Ref<SceneObject> lamp = house->Find("Lamp")->Object(), walls = house->Find("Walls")->Object();

    const Vector3 eye{0, 2.2f, 3};
    const Vector3 sights[] = {{0, 1.2f, 8}, {0, 0.5f, 8}};
    for (int frame = 0; frame < 10; ++frame) FadeInSight::UpdateAll(&eye, sights, 0.1f);
    EXPECT_FLOAT_EQ(Drawn(lantern), kSightFaded);
    EXPECT_FLOAT_EQ(Drawn(glow), kSightFaded);
    EXPECT_FLOAT_EQ(Drawn(aside), 1);
    EXPECT_FLOAT_EQ(Drawn(asideGlow), 1);
    EXPECT_NEAR(lamp->Transform()->Position().x, 0, 0.01f) << "the lamp no longer hangs over the line";
    EXPECT_FLOAT_EQ(Drawn(lamp), kSightFaded);
    EXPECT_FLOAT_EQ(Drawn(walls), 1) << "only the lamp of a house fades";
    EXPECT_FLOAT_EQ(Drawn(child(5)), 1) << "a lantern behind him hides nothing of him";
    EXPECT_FLOAT_EQ(Drawn(child(6)), kSightFaded) << "its halo behind him would wash out his outline";
}

}  // namespace
}  // namespace kage
