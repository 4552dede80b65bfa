// A ninja in the village by day, close up as the dressing room shows him, as the sample's lights, materials and shadow
// map draw him.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/core/scene_transform.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "support/base/folders.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

constexpr std::string_view kVillage = R"(
    local v = require('village')
    local w = require('weather')
    local n = require('ninja')
    return Object {
        Environment { ambientLight = '#6a6e78' }, w.lights(), v.scenery(),
        Object 'Stand' { position = { 1.5, 0, 0 }, rotation = { 0, 180, 0 },
            n.body('Ninja', { cloth = 'Mat/DuskCloth.mat', accent = 'Mat/DuskScarf.mat' }, false) },
    })";

class CloseShadowPicture : public RenderTest {
protected:
    CloseShadowPicture() : RenderTest(1280, 720) {
        RegisterSampleShaders();
        mCamera->fieldOfView = 50;
        mCamera->farClipPlane = 300;
        Graphics::Quality()->shadowResolution = 2;
        mVillage = Instantiate("Village", AsBytes(kVillage));
        const std::optional<Bytes> root = ReadFile(SourceFolder() / "sample/assets/Scenes/10600001/root.prefab.lua");
        if (root) Instantiate("Root", *root);
    }

    // A description of the sample, expanded with the sample's libraries and loaded with its meshes, materials and
    // pictures.
    static Ref<SceneObject> Instantiate(const std::string& name, ByteView description) {
        const std::filesystem::path assets = SourceFolder() / "sample/assets";
        SampleBundle bundle;
        bundle.Add(name + ".prefab", description);
        for (const auto& entry : std::filesystem::directory_iterator(assets / "Prefab/Character/Mesh")) {
            bundle.AddFromSample("Prefab/Character/Mesh/" + entry.path().stem().string());
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".mat" || ext == ".png") {
                bundle.AddFile(std::filesystem::relative(entry.path(), assets).string());
            }
        }
        return bundle.Instantiate(name + ".prefab");
    }

    Shared<Texture> LookFrom(Vector3 eye, Vector3 target) {
        mCamera->Transform()->SetPosition(eye);
        mCamera->Transform()->LookAt(target);
        Shoot();
        return Shoot();
    }

    Ref<Camera> mCamera = Spawn<Camera>("Camera");
    Ref<SceneObject> mVillage;
};

// Close up, with the sun across the ninja's front, the chest, the scarf and the sash are lit as without shadows but for
// a few pixels: no face shadows itself in patches of the map's texels.
TEST_F(CloseShadowPicture, NoFaceShadowsItselfInPatchesCloseUp) {
    ASSERT_TRUE(mVillage);
    mVillage->Transform()->Find("Stand")->SetEulerAngles({0, 240, 0});
    const auto picture = [&](bool shadows, Vector3 eye) {
        Graphics::Quality()->shadows = shadows;
        return LookFrom(eye, {1.5f, 1.05f, 0});
    };
    const Vector3 close{1.5f - 1.8f * std::sin(1.0472f), 1.3f, -1.8f * std::cos(1.0472f)};
    const Shared<Texture> shadowed = picture(true, close), plain = picture(false, close);
    // The chest down to the sash, across the body's width.
    const Vector3 corner = mCamera->WorldToScreenPoint({1.5f, 1.6f, 0}),
                  other = mCamera->WorldToScreenPoint({1.5f, 0.95f, 0});
    const int top = static_cast<int>(std::min(corner.y, other.y)),
              bottom = static_cast<int>(std::max(corner.y, other.y));
    const int middle = static_cast<int>(corner.x);
    int patched = 0, pixels = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = middle - 60; x <= middle + 60; ++x) {
            const Color a = shadowed->GetPixel(x, y), b = plain->GetPixel(x, y);
            if (b.r < 0.7f || b.g < 0.4f) continue;
            ++pixels;
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.04f) ++patched;
        }
    }
    // The lit cloth's pixels that the sun's shadow darkens: at the edges of the head's shadow on the shoulder, and no
    // more. Patches of the map's texels darken more than a tenth of them.
    ASSERT_GT(pixels, 2000);
    EXPECT_LT(patched, pixels / 25) << "of " << pixels;
    Graphics::Quality()->shadows = true;
    // At the distance of play, for the pictures.
    LookFrom({1.5f, 3.5f, -7}, {1.5f, 1, 0});
}

}  // namespace
}  // namespace kage
