/*
 * Draws a light-mapped wall and compares the picture's middle pixel with a colour worked out from
 * the light map. Both tests share the fixture's camera, quad and lit material. Each reading takes
 * a new shot, so a changed blend or a moved actor shows in the next one.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/sequencer/cutscene.h"
#include "scene/day_night.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

// A light-mapped wall that fills the middle of the picture.
class ScenePixels : public RenderTest {
protected:
    ScenePixels() : RenderTest(320, 240) {
        Environment::Current()->lightmaps = {Texture::Solid({0.5f, 0.45f, 0.4f})};
        mCamera->Transform()->SetPosition({0, 0, -3});
        mWall->mesh = Mesh::Quad();
        mWall->lightmapIndex = 0;
        mWall->SetSharedMaterial(mMaterial);
    }

    Color Middle() { return Shoot()->GetPixel(160, 120); }

    // Twice the light map's colour: 0.5, 0.45 and 0.4 become 1, 0.9 and 0.8. The night map's 0.1,
    // 0.1, 0.2 likewise becomes 0.2, 0.2, 0.4.
    static constexpr Color kDay{1, 0.9f, 0.8f};
    Ref<Camera> mCamera = Spawn<Camera>();
    Ref<MeshRenderer> mWall = Spawn<MeshRenderer>();
    Shared<Material> mMaterial = Material::Create(BuiltInShader::Lit);
};

TEST_F(ScenePixels, NightFallsOnALightMappedWallAndLiftsAgain) {
    const auto night = Spawn<DayNight>();
    night->nightLightmaps = night->objLightmaps = {Texture::Solid({0.1f, 0.1f, 0.2f})};
    night->objMaterials = {mMaterial};

    for (const float blend : {0.0f, 0.5f, 1.0f}) {
        night->blend = blend;
        EXPECT_THAT(Middle(), IsColor(Color::Lerp(kDay, {0.2f, 0.2f, 0.4f}, blend))) << blend;
    }
    // The blend is still 1 here, so the day's colour can come back only through the disabling.
    night->SetEnabled(false);
    EXPECT_THAT(Middle(), IsColor(kDay));
}

TEST_F(ScenePixels, ACutsceneMovesItsActorOutOfOneShotAndIntoTheNext) {
    const auto closeUp = Spawn<Camera>();
    closeUp->Transform()->SetPosition({10, 0, -2});
    const auto cutscene = Spawn<Cutscene>();
    cutscene->Length = 3;
    cutscene->Groups.Add({"Wall", mWall->Object(), {{0, {}, {}}, {1, {10, 0, 0}, {0, 0, 45}}}, {}});
    cutscene->Shots = {{0, mCamera->Object()}, {2, closeUp->Object()}};

    cutscene->Play();
    // Read at about 0, 1.1 and 2.2 seconds: the wall stands before the first camera, then has gone
    // to x = 10 and leaves the background, then the shot at second 2 shows it from the close-up
    // camera.
    for (const Color middle : {kDay, mCamera->backgroundColor, kDay}) {
        EXPECT_THAT(Middle(), IsColor(middle)) << cutscene->Seconds();
        StepSeconds(1.1);
    }
}

}  // namespace
}  // namespace kage
