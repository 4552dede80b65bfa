// A pond really mirrors what stands over it.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "camera/quelto_water.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/base/folders.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

// Renders a pond, a thin box that wears the mirror component, with one unlit red block above it,
// then reads single pixels of the finished picture. The clear colour holds 0.1 of red and the
// pond's own colours are black, so a strong red on the pond comes from the reflection.
class WaterPicture : public RenderTest {
protected:
    WaterPicture() {
        RegisterSampleShaders();
        mCamera->Object()->SetTag("MainCamera");
        mCamera->clear = CameraClear::Color;
        mCamera->backgroundColor = {0.1f, 0.1f, 0.6f, 1};
        mCamera->Transform()->SetPosition({0, 3, -8});
        mCamera->Transform()->SetEulerAngles({20, 0, 0});
    }

    Ref<Camera> mCamera = Spawn<Camera>("Camera");
};

TEST_F(WaterPicture, TheMirrorShowsTheRedBlockUpsideDownBelowIt) {
    const Ref<SceneObject> pond = SceneObject::CreateDormant("Pond");
    pond->SetLayer(Layers::kWater);
    const Ref<MeshRenderer> surface = pond->AddComponent<MeshRenderer>();
    // A flat box, whose up is the water's normal.
    surface->mesh = Mesh::Cube();
    const Shared<Material> water = Material::Create("Kage/Water");
    water->SetColor("_Color", {0, 0, 0, 1});
    water->SetColor("_HorizonColor", {0, 0, 0, 1});
    water->SetFloat("_WaveScale", 0);
    surface->SetSharedMaterial(water);
    const Ref<QueltoWater> mirror = pond->AddComponent<QueltoWater>();
    mirror->waterMode = QueltoWater::WaterMode::Reflective;
    pond->Wake();
    // The slab lies about y = 0, so a block centred 1.5 above it has its image centred at y =
    // -1.5.
    pond->Transform()->SetLocalScale({20, 0.01f, 20});

    const Ref<MeshRenderer> block = Spawn<MeshRenderer>("Block");
    block->mesh = Mesh::Cube();
    const Shared<Material> red = Material::Create(BuiltInShader::Unlit);
    red->SetMainColor(Color::Red());
    block->SetSharedMaterial(red);
    block->Transform()->SetPosition({0, 1.5f, 2});

    // Each shot renders the mirror once. The second picture is the one examined, which is why the
    // count below is 2.
    Shoot();
    const Shared<Texture> picture = Shoot();
    // Gives the pixel that covers a world point, whatever is drawn in front of it. For (0, -1.5,
    // 2) the line from the lens at (0, 3, -8) meets the water near z = -1.3, so the pixel belongs
    // to the pond.
    const auto at = [&](Vector3 point) {
        const Vector3 pixel = mCamera->WorldToScreenPoint(point);
        return picture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_THAT(at({0, 1.5f, 2}), IsColor(Color::Red()));
    // The block's mirror image lies as far below the water as the block stands above it.
    EXPECT_GT(at({0, -1.5f, 2}).r, 0.4f);
    // The block is one unit wide, so 3 to the side the pond must stay dark: the red is an image
    // and not a tint over the whole water.
    EXPECT_LT(at({3, -1.5f, 2}).r, 0.3f);
    EXPECT_EQ(mirror->reflectionRenders, 2);
    // Writes the mirror's own texture for a look by eye when the variable names a folder. No check
    // depends on it.
    if (const char* folder = std::getenv("KAGE_SCREENSHOTS")) {
        const Bytes png = mirror->m_ReflectionTexture->ReadBack()->EncodePng();
        WriteFile(std::filesystem::path(folder) / "reflection.png", png);
    }
}

}  // namespace
}  // namespace kage
