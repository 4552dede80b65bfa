// The village's valley fog, as the sample's weather builds it, really veils what stands far off and low, in the
// village's shader and in the characters'.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "camera/curve_fog.h"
#include "engine/core/scene_transform.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/base/folders.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

class FogPicture : public RenderTest {
protected:
    FogPicture() {
        RegisterSampleShaders();
        mCamera->Object()->SetTag("MainCamera");
        mCamera->clear = CameraClear::Color;
        mCamera->backgroundColor = Color::Black();
        // A player's eye in the square, looking along the ground.
        mCamera->Transform()->SetPosition({0, 1.6f, 0});
        mCamera->Transform()->SetEulerAngles({0, 0, 0});
        const Ref<Light> sun = Spawn<Light>("Sun");
        sun->castShadows = true;
        sun->Transform()->SetEulerAngles({50, 30, 0});
    }

    // The fog of sample/lib/weather.lua, packed and placed as the village's scene places it.
    static Ref<CurveFog> SampleFog() {
        SampleBundle bundle;
        bundle.Add("Fog.prefab", AsBytes("return require('weather').fog()"));
        const Ref<SceneObject> fog = bundle.Instantiate("Fog.prefab");
        return fog ? fog->GetComponent<CurveFog>() : nullptr;
    }

    // A black block of the village's look, or of a character's, which shows nothing but the fog laid over it.
    void Block(Vector3 position, Vector3 scale, std::string_view shader = "Kage/Scenery") {
        const Ref<MeshRenderer> block = Spawn<MeshRenderer>("Block");
        block->mesh = Mesh::Cube();
        const Shared<Material> black = Material::Create(shader);
        black->SetColor("_Color", Color::Black());
        block->SetSharedMaterial(black);
        block->Transform()->SetPosition(position);
        block->Transform()->SetLocalScale(scale);
    }

    Ref<Camera> mCamera = Spawn<Camera>("Camera");
};

TEST_F(FogPicture, TheFarFootOfTheVillageStandsInFogAndTheNearAndTheHighStayClear) {
    const Ref<CurveFog> fog = SampleFog();
    ASSERT_TRUE(fog);
    // Beside the player, 6 m off; a column across the square, 30 m off, from the ground to 12 m up; and a boar's
    // size of a character's look beside the column's foot.
    Block({-1.5f, 0.5f, 6}, {1, 1, 1});
    Block({1.5f, 6, 30}, {1, 12, 1});
    Block({-1.5f, 0.5f, 30}, {1, 1, 1}, "Kage/Toon");
    // And the disc under a unit, in the sample's shadow material, beyond the character: a unit far off in the fog
    // would leave a dark mark on the ground where it stands.
    const nlohmann::json shadow =
        nlohmann::json::parse(*ReadTextFile(SourceFolder() / "sample" / "assets" / "Mat" / "Shadow.mat"));
    Block({-4.5f, 0.5f, 30}, {1, 1, 1}, shadow["shader"].get<std::string>());

    Shoot();
    const Shared<Texture> picture = Shoot();
    // How much of the fog's colour lies on a point: its brightest channel, which the fog's colours fill to 0.87 and
    // more.
    const auto fogged = [&](Vector3 point) {
        const Vector3 pixel = mCamera->WorldToScreenPoint(point);
        const Color colour = picture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return std::max({colour.r, colour.g, colour.b});
    };
    const float near = fogged({-1.5f, 0.5f, 5.5f}), foot = fogged({1.5f, 0.5f, 29.5f}),
                top = fogged({1.5f, 11.5f, 29.5f}), character = fogged({-1.5f, 0.5f, 29.5f}),
                disc = fogged({-4.5f, 0.5f, 29.5f});
    EXPECT_LT(near, 0.2f) << "beside the player";
    // Across the square, low: three quarters of the way into the fog, which is whole from 38 m on.
    EXPECT_GT(foot, 0.55f) << "the column's foot";
    // Above the roofs the fog thins.
    EXPECT_LT(top, foot / 2) << "the column's top";
    // A character there stands as deep in it as the scenery beside it.
    EXPECT_NEAR(character, foot, 0.08f) << "the character beside the column";
    EXPECT_NEAR(disc, foot, 0.08f) << "a unit's shadow beside the column";

    fog->SetEnabled(false);
    Shoot();
    const Shared<Texture> clear = Shoot();
    for (const Vector3 point : {Vector3{1.5f, 0.5f, 29.5f}, Vector3{-1.5f, 0.5f, 29.5f}, Vector3{-4.5f, 0.5f, 29.5f}}) {
        const Vector3 pixel = mCamera->WorldToScreenPoint(point);
        EXPECT_THAT(clear->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)),
                    IsColor(Color::Black(), 0.08f))
            << "without the fog the block at " << point.x << " is black";
    }
}

}  // namespace
}  // namespace kage
