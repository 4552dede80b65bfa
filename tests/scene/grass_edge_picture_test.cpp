// The village's paths where they meet the grass and each other, as the sample's scenery, lights and materials draw
// them by day: no row of darker pixels runs along an edge, on the grass beside it or across the path it meets.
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

// The village under the sample's lights, with the village sky's ambient light; the day's sun comes with the root.
constexpr std::string_view kVillage = R"(
    local v = require('village')
    local w = require('weather')
    return Object { Environment { ambientLight = '#6a6e78' }, w.lights(), v.scenery() })";

// Where the cross path's edges run, in metres: along x at these z, over the grass and over the path down the middle.
constexpr float kCrossSouth = 2.75f, kCrossNorth = 5.25f, kPathHalfWidth = 1.5f;

class GrassEdgePicture : public RenderTest {
protected:
    GrassEdgePicture() : RenderTest(1280, 720) {
        RegisterSampleShaders();
        // The game camera's lens, and the shadow map of the game's default setting.
        mCamera->fieldOfView = 50;
        mCamera->farClipPlane = 300;
        Graphics::Quality()->shadowResolution = 2;
        Instantiate("Village", AsBytes(kVillage));
        const std::optional<Bytes> root = ReadFile(SourceFolder() / "sample/assets/Scenes/10600001/root.prefab.lua");
        if (root) Instantiate("Root", *root);
    }

    // A description of the sample, expanded with the sample's libraries and loaded with its materials.
    static Ref<SceneObject> Instantiate(const std::string& name, ByteView description) {
        SampleBundle bundle;
        bundle.Add(name + ".prefab", description);
        for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample/assets/Mat")) {
            if (entry.path().extension() == ".mat") bundle.AddFile("Mat/" + entry.path().filename().string());
        }
        return bundle.Instantiate(name + ".prefab");
    }

    void LookFrom(Vector3 eye, Vector3 target) {
        mCamera->Transform()->SetPosition(eye);
        mCamera->Transform()->LookAt(target);
        Shoot();
        mPicture = Shoot();
    }

    // Whether `colour` is `surface` in less light: each channel dimmed by about the same part, by more than a shade. A
    // face of another colour, such as a path's side in the grass, is not.
    static bool Dimmed(Color colour, Color surface) {
        const float r = colour.r / surface.r, g = colour.g / surface.g, b = colour.b / surface.b;
        const float mean = (r + g + b) / 3;
        return mean < 1 - kShade && std::max({std::abs(r - mean), std::abs(g - mean), std::abs(b - mean)}) < kSameHue;
    }

    Vector2 PixelOf(Vector3 point) const {
        const Vector3 pixel = mCamera->WorldToScreenPoint(point);
        return {std::floor(pixel.x), std::floor(pixel.y)};
    }
    Color Pixel(Vector2 pixel) const {
        return mPicture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // How many pixels of the line from `from` to `to` in world space, and the pixel on each side of it across the
    // picture's rows, show the surface that lies `away` from the line in less light than it has there.
    int DimmedPixels(Vector3 from, Vector3 to, Vector3 away) const {
        int dimmed = 0;
        constexpr int kSteps = 400;
        Vector2 last{-1, -1};
        for (int step = 0; step <= kSteps; ++step) {
            const Vector3 point = Vector3::Lerp(from, to, static_cast<float>(step) / kSteps);
            const Vector2 pixel = PixelOf(point);
            if (pixel.x == last.x && pixel.y == last.y) continue;
            last = pixel;
            const Color surface = Pixel(PixelOf(point + away));
            for (const float row : {-1.0f, 0.0f, 1.0f}) {
                if (Dimmed(Pixel(pixel + Vector2{0, row}), surface)) ++dimmed;
            }
        }
        return dimmed;
    }

    static constexpr float kShade = 0.04f, kSameHue = 0.05f;
    Ref<Camera> mCamera = Spawn<Camera>("Camera");
    Shared<Texture> mPicture;
};

// The cross path stands as high as the path it crosses: neither shows an edge of its own over the other.
TEST_F(GrassEdgePicture, NoEdgeRunsAcrossThePathWhereTheCrossPathMeetsIt) {
    LookFrom({-4, 2.2f, 0.5f}, {1.5f, 0, 4});
    for (const float z : {kCrossSouth, kCrossNorth}) {
        const float top = 0.02f;
        EXPECT_EQ(DimmedPixels({-kPathHalfWidth + 0.1f, top, z}, {kPathHalfWidth - 0.1f, top, z}, {0, 0, -0.4f}), 0)
            << "across the path at z = " << z;
    }
}

// The paths are a couple of centimetres thick, less than a texel of the sun's shadow map: a shadow of theirs would
// fall on the grass beside them as a broken row of dots.
TEST_F(GrassEdgePicture, TheGrassBesideAPathHoldsNoRowOfDots) {
    for (const auto& [eye, target] : {std::pair{Vector3{0, 9, -12}, Vector3{0, 0, 4}}, {{-4, 5.5f, -6}, {4, 0, 4}}}) {
        LookFrom(eye, target);
        EXPECT_EQ(
            DimmedPixels({kPathHalfWidth + 0.3f, 0, kCrossSouth - 0.01f}, {8, 0, kCrossSouth - 0.01f}, {0, 0, -0.5f}),
            0)
            << "south of the cross path, seen from " << eye.x << ", " << eye.y << ", " << eye.z;
    }
}

}  // namespace
}  // namespace kage
