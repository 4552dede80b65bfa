// The sample's shaders of the scene effects compile, with each keyword that their components turn on.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "camera/screen_rain.h"
#include "engine/render/graphics.h"
#include "engine/render/internal/shader_definition.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/base/folders.h"
#include "support/base/log_capture.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

class SceneShaderTest : public RenderTest {
protected:
    SceneShaderTest() {
        RegisterSampleShaders();
        mCamera->Object()->SetTag("MainCamera");
        mCamera->Transform()->SetPosition({0, 0, -4});
    }

    // Draws a cube with the shader and keywords, and reports what was logged as wrong.
    std::vector<std::string> DrawWith(std::string_view shader, std::initializer_list<std::string_view> keywords) {
        const Shared<Material> material = Material::Create(shader);
        for (const std::string_view keyword : keywords) material->EnableKeyword(keyword);
        mCube->SetSharedMaterial(material);
        mLog.Clear();
        Shoot();
        return mLog.Errors();
    }

    LogCapture mLog;
    Ref<Camera> mCamera = Spawn<Camera>("Camera");
    Ref<MeshRenderer> mCube = [] {
        const Ref<MeshRenderer> cube = SceneObject::Create("Cube")->AddComponent<MeshRenderer>();
        cube->mesh = Mesh::Cube();
        return cube;
    }();
};

TEST_F(SceneShaderTest, EveryShaderOfTheSceneEffectsCompiles) {
    for (const std::string_view name :
         {"Hidden/ShadowOcclusion/ShadowOcclusionCaster", "Hidden/ShadowOcclusion/ShadowOcclusionBlur",
          "Hidden/QueltoShadow/ShadowOcclusionSelfCaster", "Hidden/ShadowOcclusion/ShadowOcclusionCasterDynamic"}) {
        const Shared<Shader> shader = Shader::Find(name);
        ASSERT_TRUE(shader) << name;
        EXPECT_NO_THROW(shader->RequireCompiles()) << name;
    }
}

TEST_F(SceneShaderTest, CharactersCompileWithEveryShadowKeywordAndTheFog) {
    const struct {
        std::initializer_list<std::string_view> keywords;
    } cases[] = {
        {{"SHADOW_OCCLUSION_CLEARLY", "SELF_SHADOW"}}, {{"SHADOW_OCCLUSION_BLURRY", "CURVE_FOG"}}, {{"SELF_SHADOW"}}};
    for (const auto& [keywords] : cases) EXPECT_THAT(DrawWith("Kage/Toon", keywords), testing::IsEmpty());
}

TEST_F(SceneShaderTest, TheWeatherShadersCompileWithTheirKeywords) {
    for (const std::string_view name : {"Hidden/ScreenRain", "Kage/RainSplash", "Kage/RainDrop", "Kage/SnowFlake",
                                        "Hidden/CelShading/CelShading_ComputeShaderChecker"}) {
        const Shared<Shader> shader = Shader::Find(name);
        ASSERT_TRUE(shader) << name;
        EXPECT_NO_THROW(shader->RequireCompiles()) << name;
    }
    EXPECT_THAT(DrawWith("Hidden/ScreenRain", {"WIPE"}), testing::IsEmpty());
    EXPECT_THAT(DrawWith("Kage/RainDrop", {"FADE_ENABLED"}), testing::IsEmpty());
    EXPECT_THAT(DrawWith("Kage/Scenery", {"PUDDLE_PROCEDURAL", "SNOW_ON_PROCEDURAL", "CURVE_FOG"}), testing::IsEmpty());
    EXPECT_THAT(DrawWith("Kage/DayNightSky", {"RAIN_SKYBOX", "CURVE_FOG"}), testing::IsEmpty());
}

// A faded body (its block's `_Fade` below 1, with FADE on) leaves the holes of the screen-door pattern, half of the
// pixels at 0.5 over every 4 by 4 cell; whole, it leaves none.
TEST_F(SceneShaderTest, TheVillageAndTheCharactersLeaveTheFadesHolesOnlyWhileFaded) {
    const Color background{1, 0, 1};
    mCamera->clear = CameraClear::Color;
    mCamera->backgroundColor = background;
    const auto holes = [&](std::string_view shader, float fade) {
        mCube->SetSharedMaterial(Material::Create(shader));
        ShaderValues block;
        block.SetFloat("_Fade", fade);
        if (fade < 1) block.EnableKeyword("FADE");
        mCube->SetPropertyBlock(block);
        const Shared<Texture> picture = Shoot();
        const int left = picture->Width() / 2 - 8, bottom = picture->Height() / 2 - 8;
        int count = 0;
        for (int y = bottom; y < bottom + 16; ++y) {
            for (int x = left; x < left + 16; ++x) count += picture->GetPixel(x, y) == background ? 1 : 0;
        }
        return count;
    };
    for (const std::string_view shader : {"Kage/Scenery", "Kage/Toon"}) {
        EXPECT_EQ(holes(shader, 1), 0) << shader;
        EXPECT_EQ(holes(shader, 0.5f), 128) << shader;
    }
}

// The characters' glow of the edges (the dressing room's pulse, a hit's flash) shows under the rim's keyword, which
// goes with an intensity other than 0; at 0 the keyword changes nothing. The first draw's variant is made twice over,
// with the keyword and without.
TEST_F(SceneShaderTest, TheCharactersGlowAtTheirEdgesUnderTheRimKeyword) {
    mCube->Transform()->SetEulerAngles({0, 45, 0});
    const Shared<Material> material = Material::Create("Kage/Toon");
    mCube->SetSharedMaterial(material);
    const auto side = [&](float intensity, bool keyword) {
        material->SetFloat("_RimIntensity", intensity);
        if (keyword) {
            material->EnableKeyword("CEL_SHADING_RIM");
        } else {
            material->DisableKeyword("CEL_SHADING_RIM");
        }
        const Shared<Texture> picture = Shoot();
        return picture->GetPixel(picture->Width() / 2 + 10, picture->Height() / 2);
    };
    const Color plain = side(0, false);
    // A frame later the variant with the glow is made as well: the first hit's flash compiles nothing.
    Shoot();
    const std::map<uint32_t, ShaderProgram>& programs =
        material->GetShader()->Definition().levels[0].passes[0].programs;
    const size_t made = programs.size();
    EXPECT_EQ(side(0, true), plain);
    // Seen at about 45 degrees, the edge term is about 1 - cos 45 and the glow its square (the power 2) times a
    // quarter of the intensity, in its warm white (1, 0.85, 0.4).
    const Color glowing = side(4, true);
    const float red = glowing.r - plain.r;
    EXPECT_GT(red, 0.06f);
    EXPECT_LT(red, 0.16f);
    EXPECT_NEAR(glowing.b - plain.b, 0.4f * red, 0.01f);
    EXPECT_EQ(programs.size(), made);
}

// The day-night sky is drawn without its clouds and stars across the rows below the horizon, where they weigh
// nothing: the picture is the same to the bit as the sky's drawn whole in one draw, looking down to the horizon,
// turned about the sight line, by night, in the fog, and as a water's mirror sees it.
TEST_F(SceneShaderTest, TheSkyDrawnApartBelowTheHorizonIsTheSameToTheBit) {
    std::string source = *ReadTextFile(SourceFolder() / "sample/shaders/DayNightSky.shader");
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"#pragma ahead BELOW_HORIZON", ""},
                                   {"Kage/DayNightSky", "Kage/DayNightSkyWhole"}}) {
        const size_t at = source.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        source.replace(at, from.size(), to);
    }
    Shader::Register(Shader::Parse(source, "DayNightSkyWhole.shader"));
    mCube->SetEnabled(false);
    mCamera->clear = CameraClear::Sky;
    mCamera->Transform()->SetPosition({0, 2, 0});
    Spawn<Light>("Sun")->Transform()->SetEulerAngles({4, 30, 0});
    const Ref<Environment> environment = Spawn<Environment>("Environment");
    const struct {
        float pitch, roll;
        bool night, fog, mirrored;
    } cases[] = {{5, 0, false, false, false},
                 {25, 0, false, true, false},
                 {8, 12, true, false, false},
                 {-30, 0, false, false, false},
                 {-8, 0, false, false, true}};
    for (const auto& [pitch, roll, night, fog, mirrored] : cases) {
        mCamera->ResetViewMatrix();
        mCamera->Transform()->SetEulerAngles({pitch, 30, roll});
        // Seen in the ground's mirror, looking up from below it.
        if (mirrored) mCamera->SetViewMatrix(mCamera->ViewMatrix() * Matrix4x4::Scale({1, -1, 1}));
        environment->fog = fog;
        Shader::Globals()->SetVector("_DayNightParams", {night ? 1.0f : 0.0f, 0, 0, night ? 789.0f : 0.0f});
        // Both at the same moment, since the clouds drift.
        const auto shoot = [&](std::string_view shader) {
            const Shared<Material> sky = Material::Create(shader);
            if (night) sky->EnableKeyword("NIGHT_LIGHTMAP");
            environment->sky = sky;
            Step(2, 0);
            const Shared<Texture> picture = Graphics::CaptureScreen();
            return std::pair(Bytes(picture->Pixels().begin(), picture->Pixels().end()),
                             Graphics::Statistics().drawCalls);
        };
        const auto [whole, wholeDraws] = shoot("Kage/DayNightSkyWhole");
        const auto [apart, apartDraws] = shoot("Kage/DayNightSky");
        EXPECT_TRUE(whole == apart) << pitch << " " << roll;
        EXPECT_EQ(apartDraws > wholeDraws, mirrored ? pitch < 0 : pitch > 0) << pitch << " " << roll;
    }
    Shader::Globals()->SetVector("_DayNightParams", {0, 0, 0, 0});
}

TEST_F(SceneShaderTest, LensRainOnAPictureUnderThreePixelsWorksOnOnePixel) {
    const Ref<ScreenRain> lens = mCamera->Object()->AddComponent<ScreenRain>();
    ASSERT_TRUE(lens->mtrl);
    const auto source = MakeShared<RenderTexture>(2, 2, 0);
    const auto destination = MakeShared<RenderTexture>(2, 2, 0);
    Graphics::Clear(source, Color::Red());
    mLog.Clear();
    EXPECT_NO_THROW(lens->OnRenderImage(source, destination));
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
    EXPECT_TRUE(lens->Enabled());
    EXPECT_EQ(lens->wipeRT->Width(), 2);
}

TEST_F(SceneShaderTest, WaterCompilesInEachMode) {
    const struct {
        std::initializer_list<std::string_view> keywords;
    } cases[] = {{{"WATER_SIMPLE"}}, {{"WATER_REFLECTIVE", "SPECULAR"}}, {{"WATER_REFRACTIVE", "SPECULAR", "FOAM"}}};
    for (const auto& [keywords] : cases) EXPECT_THAT(DrawWith("Kage/Water", keywords), testing::IsEmpty());
}

}  // namespace
}  // namespace kage
