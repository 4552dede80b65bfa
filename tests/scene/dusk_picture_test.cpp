// The village's dusk and dawn, as the sample's lights, lanterns and materials draw them: the picture changes little
// from one moment of a fade to the next, at its ends as in its middle.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/scene_transform.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "pack/description.h"
#include "scene/day_night.h"
#include "support/base/folders.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

// A patch of the square: grass, a plastered wall across it and a lantern's halo before the wall, under the sample's
// lights of dusk and of the moon, with the day's sun of the village's root.
constexpr std::string_view kSquare = R"(
    local w = require('weather')
    local function block(name, material, position, scale)
        return Object(name) { position = position, scale = scale,
                              MeshRenderer { mesh = 'Cube', sharedMaterials = { material } } }
    end
    return Object {
        -- The village's sky's ambient light.
        Environment { ambientLight = '#6a6e78' },
        w.lights(),
        block('Grass', 'Mat/Ground.mat', { 0, -0.05, 10 }, { 40, 0.1, 40 }),
        block('Wall', 'Mat/Plaster.mat', { 2.5, 1.5, 9 }, { 4, 3, 0.2 }),
        w.glow(-1.2, 0.9, 5),
    })";

class DuskPicture : public RenderTest {
protected:
    DuskPicture() : RenderTest(160, 120) {
        RegisterSampleShaders();
        mCamera->clear = CameraClear::Color;
        mCamera->backgroundColor = Color::Black();
        mCamera->Transform()->SetPosition({0, 1.6f, 0});
        mCamera->Transform()->SetEulerAngles({12, 0, 0});
        const Ref<SceneObject> square = Instantiate("Square", AsBytes(kSquare));
        const std::optional<Bytes> root = ReadFile(SourceFolder() / "sample/assets/Scenes/10600001/root.prefab.lua");
        mNight = Spawn<DayNight>("DayNight");
        mNight->nightLightmaps = {Texture::Solid({0.1f, 0.1f, 0.2f})};
        mNight->rootGo = root ? Instantiate("Root", *root) : nullptr;
        if (square) mNight->nightObjects = {square->Transform()->Find("Moon")->Object()};
    }

    // A description of the sample, expanded with the sample's libraries and loaded with the materials it names.
    static Ref<SceneObject> Instantiate(const std::string& name, ByteView description) {
        pack::Files library;
        for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "lib")) {
            library.emplace("lib/" + entry.path().filename().string(), *ReadFile(entry.path()));
        }
        Map<std::string, Bytes> files;
        for (auto& [path, content] : pack::ExpandDescription(name + ".prefab.lua", description, library)) {
            files.Set(path, std::move(content));
        }
        for (const char* material : {"Ground", "Plaster", "NightGlow"}) {
            const std::string path = std::string("Mat/") + material + ".mat";
            files.Set(path, *ReadFile(SourceFolder() / "sample/assets" / path));
        }
        const Ref<SceneObject> original =
            BundleFile::FromFiles(name + ".bundle", std::move(files))->Load(name + ".prefab").As<Ref<SceneObject>>();
        return original ? SceneObject::Instantiate(original) : nullptr;
    }

    // The picture at that blend, once the day and night have shown and hidden what they show.
    Shared<Texture> At(float blend) {
        mNight->blend = blend;
        Shoot();
        return Shoot();
    }

    Color Pixel(const Texture& picture, Vector3 point) const {
        const Vector3 pixel = mCamera->WorldToScreenPoint(point);
        return picture.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The largest change of any channel between two pictures, over the grass, the wall and the halo.
    float Change(const Texture& from, const Texture& to) const {
        float largest = 0;
        for (const Vector3 point : {kGrass, kWall, kHalo}) {
            const Color a = Pixel(from, point), b = Pixel(to, point);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return largest;
    }

    static constexpr Vector3 kGrass{-2.5f, 0, 3.5f}, kWall{2.5f, 1.5f, 8.85f}, kHalo{-1.2f, 0.9f, 5};
    Ref<Camera> mCamera = Spawn<Camera>("Camera");
    Ref<DayNight> mNight;
};

TEST_F(DuskPicture, NeitherEndOfTheFadeStepsAndNoMomentJumpsFurtherThanItsNeighbours) {
    ASSERT_TRUE(mNight->rootGo);
    ASSERT_EQ(mNight->nightObjects.Count(), 1);
    // Across each threshold by a hair, then across the whole fade in steps of a twentieth.
    for (const auto& [before, after] : {std::pair{0.0f, 0.0015f}, {0.9885f, 0.9895f}}) {
        const Shared<Texture> a = At(before);
        EXPECT_LT(Change(*a, *At(after)), 0.03f) << before << " to " << after;
    }
    Shared<Texture> previous = At(0);
    for (int step = 1; step <= 20; ++step) {
        const Shared<Texture> next = At(static_cast<float>(step) / 20);
        EXPECT_LT(Change(*previous, *next), 0.12f) << "at " << step / 20.0f;
        previous = next;
    }
}

}  // namespace
}  // namespace kage
