// The village's dusk and dawn, and the rain's start and end, as the sample's lights, lanterns and materials draw them:
// the picture changes little from one moment of a fade to the next, at its ends as in its middle.
#include <gtest/gtest.h>

#include "base/files.h"
#include "camera/box_rain.h"
#include "camera/fade_in_sight.h"
#include "engine/core/scene_transform.h"
#include "engine/render/internal/shader_definition.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "scene/day_night.h"
#include "support/base/folders.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

// A patch of the square: grass, a plastered wall across it with a house's lamp and a lantern's halo before the wall,
// under the sample's lights of dusk and of the moon, with the day's sun of the village's root.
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
        block('Lamp', 'Mat/Lantern.mat', { 1.2, 1.6, 8.8 }, { 0.4, 0.5, 0.2 }),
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
        mSquare = square;
    }

    // A description of the sample, expanded with the sample's libraries and loaded with the materials it names.
    static Ref<SceneObject> Instantiate(const std::string& name, ByteView description) {
        SampleBundle bundle;
        bundle.Add(name + ".prefab", description);
        for (const char* material : {"Ground", "Plaster", "Lantern", "NightGlow"}) {
            EXPECT_TRUE(bundle.AddFile(std::string("Mat/") + material + ".mat")) << material;
        }
        return bundle.Instantiate(name + ".prefab");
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

    static float Brightest(Color colour) { return std::max({colour.r, colour.g, colour.b}); }

    static constexpr Vector3 kGrass{-2.5f, 0, 3.5f}, kWall{2.5f, 1.5f, 8.85f}, kHalo{-1.2f, 0.9f, 5},
        kLamp{1.2f, 1.6f, 8.65f};
    Ref<Camera> mCamera = Spawn<Camera>("Camera");
    Ref<DayNight> mNight;
    Ref<SceneObject> mSquare;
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

// Rain hides the sun by day. The village's light goes from the sun's to the overcast's as the rain's sky comes in, and
// back as it clears, with no step from one frame to the next.
TEST_F(DuskPicture, TheLightFollowsTheRainsSkyInAndOutByDay) {
    const Ref<BoxRain> rain = Spawn<BoxRain>("Rain");
    rain->SetRainEnabled(false);
    const Shared<Texture> clear = At(0);
    // Switches the rain, then goes frame by frame until its sky has settled at `settled`.
    const auto fade = [&](bool raining, float settled, const char* what) {
        Shared<Texture> previous = Shoot();
        rain->SetRainEnabled(raining);
        int frames = 0;
        while (rain->boxRainDeamon->blend != settled && ++frames < 100) {
            const Shared<Texture> next = Shoot();
            EXPECT_LT(Change(*previous, *next), 0.03f) << what << " at " << rain->boxRainDeamon->blend;
            previous = next;
        }
        EXPECT_GT(frames, 30) << what;
        const Shared<Texture> next = Shoot();
        EXPECT_LT(Change(*previous, *next), 0.03f) << what << " once settled";
        return next;
    };
    const Shared<Texture> overcast = fade(true, 1, "the rain's start");
    EXPECT_FALSE(mNight->rootGo->ActiveSelf());
    EXPECT_GT(Change(*clear, *overcast), 0.1f) << "the rain's light is not the sun's";
    const Shared<Texture> cleared = fade(false, 0, "the rain's end");
    EXPECT_TRUE(mNight->rootGo->ActiveSelf());
    EXPECT_LT(Change(*clear, *cleared), 0.01f) << "the sun's light is back";
}

// The lamps beside the houses' doors are lit by the night: by day they stand unlit, no brighter than the wall they hang
// on, and by night they glow well above it.
TEST_F(DuskPicture, ALampIsNoBrighterThanItsWallByDayAndGlowsByNight) {
    const Shared<Texture> day = At(0);
    EXPECT_LE(Brightest(Pixel(*day, kLamp)), Brightest(Pixel(*day, kWall)) + 0.02f) << "by day";
    const Shared<Texture> night = At(1);
    const Color lamp = Pixel(*night, kLamp);
    EXPECT_GT(Brightest(lamp), Brightest(Pixel(*night, kWall)) + 0.4f) << "by night";
    EXPECT_GT(lamp.r - lamp.b, 0.4f) << "warm";
}

// A lantern's halo that stands between the lens and the player adds only a share of its light, and the picture
// elsewhere stays as it was.
TEST_F(DuskPicture, AHaloInTheWayAddsOnlyAShareOfItsLight) {
    const Shared<Texture> whole = At(1);
    // The player stands 3 m past the halo.
    const Vector3 eye = mCamera->Transform()->Position();
    const Vector3 sights[] = {kHalo + (kHalo - eye).Normalized() * 3};
    for (int frame = 0; frame < 10; ++frame) FadeInSight::UpdateAll(&eye, sights, 0.1f);
    const Shared<Texture> faded = At(1);
    FadeInSight::UpdateAll(nullptr, {}, 1);
    // The halo's light over what lies behind it: the grass below its middle, seen past its rim.
    const Color behind = Pixel(*whole, kHalo + Vector3{0, -0.6f, 0});
    const float added = Brightest(Pixel(*whole, kHalo)) - Brightest(behind);
    ASSERT_GT(added, 0.2f) << "the halo shows by night";
    // Its middle is clipped whole, so that it adds less than the share more than it seems to.
    const float fadedAdded = Brightest(Pixel(*faded, kHalo)) - Brightest(behind);
    EXPECT_GT(fadedAdded, 0.02f) << "the faded halo still shows";
    EXPECT_LT(fadedAdded, added * 0.6f);
    EXPECT_EQ(Pixel(*faded, kWall), Pixel(*whole, kWall));
    EXPECT_EQ(Pixel(*faded, kGrass), Pixel(*whole, kGrass));
}

// A lens that a wall or a walk brings within a step of a lantern's halo, or into it, as wedged between the shrine and
// its lantern: the halo's light, added over all that lay behind it, tinted the whole picture. Near the lens it fades
// out, as a glow about a lamp does to an eye that comes up to it; a few metres off it shows as ever (above).
TEST_F(DuskPicture, AHaloAtTheLensAddsLittleOfItsLight) {
    ASSERT_TRUE(mSquare);
    const Ref<SceneTransform> found = mSquare->Transform()->Find("Glow");
    ASSERT_TRUE(found);
    const Ref<SceneObject> glow = found->Object();
    for (const float off : {0.1f, 0.4f, 0.8f}) {
        mCamera->Transform()->SetPosition(kHalo + Vector3{0, 0.15f, -off});
        glow->GetComponent<MeshRenderer>()->SetEnabled(false);
        const Shared<Texture> without = At(1);
        glow->GetComponent<MeshRenderer>()->SetEnabled(true);
        const Shared<Texture> with = At(1);
        float most = 0;
        for (const Vector2 at : {Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.3f}, Vector2{0.3f, 0.5f}, Vector2{0.7f, 0.7f}}) {
            const int x = static_cast<int>(at.x * with->Width()), y = static_cast<int>(at.y * with->Height());
            most = std::max(most, Brightest(with->GetPixel(x, y)) - Brightest(without->GetPixel(x, y)));
        }
        EXPECT_LT(most, 0.1f) << off << " m before the halo's middle";
    }
}

// The sky shows its night cube and stars only late in the dusk, as the day-night's keywords come on; before that, and
// by day, the cube's colour is nowhere in it. Their variants are made while it is still day, so that the dusk and the
// night compile nothing.
TEST_F(DuskPicture, TheSkyShowsItsNightCubeOnlyLateInTheDusk) {
    const Shared<Material> sky = Material::Create("Kage/DayNightSky");
    Environment::Current()->sky = mNight->skyboxMtrl = sky;
    mCamera->clear = CameraClear::Sky;
    // Looking up, over the square's walls.
    mCamera->Transform()->SetEulerAngles({-60, 0, 0});
    for (int frame = 0; frame < 3; ++frame) At(0);
    const std::map<uint32_t, ShaderProgram>& programs = sky->GetShader()->Definition().levels[0].passes[0].programs;
    const size_t byDay = programs.size();
    EXPECT_EQ(byDay, 4u) << "the day's, and the same with each of the night's keywords and with the horizon's";
    const auto withCube = [&](Color colour, float blend) {
        mNight->nightCube = Texture::Cube(List<Shared<Texture>>::Filled(6, Texture::Solid(colour)));
        return At(blend)->GetPixel(80, 60);
    };
    for (const auto& [blend, shown] : {std::pair{0.0f, 0.0f}, {0.5f, 0.0f}, {0.8f, 0.35f}, {1.0f, 0.6f}}) {
        const Color dark = withCube(Color::Black(), blend), lit = withCube({0.6f, 0, 0}, blend);
        EXPECT_NEAR(lit.r - dark.r, shown, 0.1f) << blend;
        EXPECT_NEAR(lit.g, dark.g, 0.01f) << blend;
    }
    EXPECT_EQ(programs.size(), byDay);
}

// By night the grade draws the village towards a moonlit blue, but a lit window keeps its warm colour.
TEST_F(DuskPicture, TheNightGradeKeepsALitWindowWarmAndCoolsTheRest) {
    SampleBundle bundle;
    ASSERT_TRUE(bundle.AddFromSample("Textures/LutNight.png"));
    const Shared<Texture> lut = bundle.Load("Textures/LutNight.png").As<Shared<Texture>>();
    ASSERT_TRUE(lut);
    // Red across a slice, green up it, blue from slice to slice, 32 levels each.
    const auto graded = [&](Color colour) {
        const auto level = [](float value) { return static_cast<int>(std::lround(value * 31)); };
        return lut->GetPixel(level(colour.b) * 32 + level(colour.r), level(colour.g));
    };
    const Color window = graded({1, 0.7f, 0.3f});
    EXPECT_GT(window.r - window.b, 0.5f) << "a lit window";
    const Color plaster = graded({0.5f, 0.46f, 0.38f});
    EXPECT_GT(plaster.b, plaster.r - 0.02f) << "a wall";
}

}  // namespace
}  // namespace kage
