// The post-processing chain: which of bloom and the colour lookups a frame draws, with what, and its one pass.
#include "base/files.h"
#include "camera/box_rain.h"
#include "camera/camera_test.h"
#include "camera/image_effect_behaviour.h"
#include "camera/snow_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/window/window.h"
#include "scene/day_night.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

Shared<Texture> Lut(int width = UserLutComponent::kLutWidth, int height = UserLutComponent::kLutHeight,
                    Color tint = Color::White()) {
    const auto lut = MakeShared<Texture>(width, height);
    // The identity strip, scaled by the tint.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const float r = static_cast<float>(x % 32) / 31, g = static_cast<float>(y) / 31;
            const float b = static_cast<float>(x / 32) / 31;
            lut->SetPixel(x, y, {r * tint.r, g * tint.g, b * tint.b, 1});
        }
    }
    return lut;
}

class PostProcessing : public CameraTest {
protected:
    PostProcessing() {
        RegisterSampleShaders();
        mContext->camera = mCamera;
        mContext->materialFactory = MakeShared<MaterialFactory>();
        mContext->renderTextureFactory = MakeShared<RenderTextureFactory>();
        mLut.Init(mContext, &mProfile->userLut);
        mBloom.Init(mContext, &mProfile->bloomPro);
        mProfile->userLut.Setenabled(true);
        mProfile->bloomPro.Setenabled(true);
    }

    // The keywords of the lookup that a frame turns on, with the day-night switch as the main camera has it.
    List<std::string> LutKeywords(bool useDayNight = true) {
        mUber->ClearKeywords();
        mLut.Prepare(*mUber, useDayNight);
        List<std::string> on;
        for (const std::string_view keyword :
             {UserLutComponent::keyword, UserLutComponent::keywordBlend, UserLutComponent::keywordNight,
              UserLutComponent::keywordDayRain, UserLutComponent::keywordDayRainBlend,
              UserLutComponent::keywordDayBlendToDayRain}) {
            if (mUber->IsKeywordEnabled(keyword)) on.Add(std::string(keyword));
        }
        return on;
    }

    Window mWindow{{.mode = WindowMode::Offscreen, .width = 192, .height = 108}};
    Shared<ImageEffectProfile> mProfile = MakeShared<ImageEffectProfile>();
    Shared<ImageEffectContext> mContext = MakeShared<ImageEffectContext>();
    Shared<Material> mUber = Material::Create(ImageEffectBehaviour::kUberShader);
    UserLutComponent mLut;
    BloomComponent mBloom;
};

using Keywords = List<std::string>;

TEST_F(PostProcessing, TheLookupFollowsDayNightAndRainByItsKeywords) {
    EXPECT_FALSE(mLut.active());
    mProfile->userLut.m_Settings.lutDay = Lut(256, 16);
    EXPECT_FALSE(mLut.active());
    mProfile->userLut.m_Settings = {.lutDay = Lut(), .lutNight = Lut(), .lutDayRain = Lut()};
    EXPECT_TRUE(mLut.active());

    // Without a day-night controller the blend counts as day.
    EXPECT_EQ(LutKeywords(), Keywords{"USER_LUT"});
    const Ref<DayNight> dayNight = Spawn<DayNight>("DayNight");
    for (const auto& [blend, expected] :
         {std::pair{0.0f, Keywords{"USER_LUT"}}, std::pair{1.0f, Keywords{"USER_LUT", "USER_LUT_NIGHT"}},
          std::pair{0.5f, Keywords{"USER_LUT", "USER_LUT_BLEND"}}}) {
        dayNight->blend = blend;
        EXPECT_EQ(LutKeywords(), expected) << blend;
    }
    EXPECT_EQ(mUber->GetFloat("_UserLutBlend"), 0.5f);

    // Rain at full night adds no rain keyword; by day it fades in over 2/3 s of scaled time.
    const Ref<BoxRain> rain = Spawn<BoxRain>("Rain");
    dayNight->blend = 1;
    Step();
    EXPECT_EQ(LutKeywords(), (Keywords{"USER_LUT", "USER_LUT_NIGHT", "USER_LUT_DAY_BLEND_TO_DAY_RAIN"}));
    dayNight->blend = 0;
    for (int frame = 0; frame < 10; ++frame) Step(), LutKeywords();
    EXPECT_TRUE(LutKeywords().Contains("USER_LUT_DAY_RAIN"));
    for (int frame = 0; frame < 20; ++frame) Step(), LutKeywords();
    EXPECT_EQ(mLut.dayBlendToDayRain, 1);
    EXPECT_FALSE(LutKeywords().Contains("USER_LUT_DAY_BLEND_TO_DAY_RAIN"));

    // The previews' lookup follows nothing.
    EXPECT_EQ(LutKeywords(false), Keywords{"USER_LUT"});
    EXPECT_EQ(mLut.dayBlendToDayRain, 1);

    // A rain whose object is hidden, its component still on, is no rain: the lookup fades back to the plain day.
    rain->Object()->SetActive(false);
    ASSERT_TRUE(rain->Enabled());
    Step();
    EXPECT_EQ(LutKeywords(), (Keywords{"USER_LUT", "USER_LUT_DAY_BLEND_TO_DAY_RAIN"}));
    EXPECT_LT(mLut.dayBlendToDayRain, 1);
}

TEST_F(PostProcessing, BloomSizesItsPyramidByTheHeightAndGivesWayToSnow) {
    mProfile->bloomPro.m_Settings.bloom.intensity = 2;
    mContext->camera->targetTexture = MakeShared<RenderTexture>(1920, 1080);
    ASSERT_TRUE(mBloom.active());
    const Shared<RenderTexture> source = RenderTexture::GetTemporary(1920, 1080);
    ASSERT_TRUE(mBloom.Prepare(source, *mUber));
    // 1080 / 4 = 270: one level, and the bloom is the first half-size buffer.
    const Vector4 settings = mUber->GetVector("_Bloom_Settings");
    EXPECT_NEAR(settings.x, 0.5f + std::log2(270.0f) - 7 - 1, 1e-4f);
    EXPECT_EQ(settings.y, 2);
    const Shared<Texture> bloom = mUber->GetTexture("_BloomTex");
    EXPECT_EQ(bloom->Width(), 240);
    EXPECT_EQ(bloom->Height(), 135);
    EXPECT_TRUE(mUber->IsKeywordEnabled("BLOOM"));
    EXPECT_EQ(mContext->renderTextureFactory->m_TemporaryRTs.Count(), 1);
    mContext->renderTextureFactory->ReleaseAll();

    const Ref<SnowEffect> snow = Spawn<SnowEffect>("Snow");
    snow->blend = 0.5f;
    ASSERT_TRUE(mBloom.Prepare(source, *mUber));
    EXPECT_EQ(mUber->GetVector("_Bloom_Settings").y, 1);
    snow->blend = 0.99f;
    EXPECT_FALSE(mBloom.Prepare(source, *mUber));
    // Nor does a snow whose object is hidden take any of it.
    snow->Object()->SetActive(false);
    ASSERT_TRUE(mBloom.Prepare(source, *mUber));
    EXPECT_EQ(mUber->GetVector("_Bloom_Settings").y, 2);
    mContext->renderTextureFactory->ReleaseAll();
    snow->Object()->SetActive(true);

    // A radius that outruns the picture keeps halving at one texel: 16 x 4, then 8 x 2 down to 1 x 1 and back up.
    snow->blend = 0;
    mContext->camera->targetTexture = MakeShared<RenderTexture>(64, 16);
    mProfile->bloomPro.m_Settings.bloom.radius = 16;
    ASSERT_TRUE(mBloom.Prepare(source, *mUber));
    EXPECT_EQ(mUber->GetTexture("_BloomTex")->Width(), 8);
    EXPECT_EQ(mUber->GetTexture("_BloomTex")->Height(), 2);
    mContext->renderTextureFactory->ReleaseAll();

    // A picture too small for a quarter of it blooms nothing and breaks nothing.
    mContext->camera->targetTexture = MakeShared<RenderTexture>(3, 3);
    EXPECT_FALSE(mBloom.Prepare(source, *mUber));
    mProfile->bloomPro.m_Settings.bloom.intensity = 0;
    EXPECT_FALSE(mBloom.active());
    mContext->renderTextureFactory->ReleaseAll();
}

TEST_F(PostProcessing, TheChainCopiesWithNothingOnAndGradesAndBloomsInOnePass) {
    mCamera->clear = CameraClear::Color;
    mCamera->backgroundColor = {0.4f, 0.6f, 0.8f, 1};
    const Ref<ImageEffectBehaviour> chain = mCamera->Object()->AddComponent<ImageEffectBehaviour>();
    chain->profile = MakeShared<ImageEffectProfile>();
    const auto centre = [] {
        const Shared<Texture> picture = Graphics::CaptureScreen();
        return picture->GetPixel(picture->Width() / 2, picture->Height() / 2);
    };
    Step(2);
    EXPECT_THAT(centre(), IsColor({0.4f, 0.6f, 0.8f}));

    chain->profile->userLut.Setenabled(true);
    chain->profile->userLut.m_Settings.lutDay = Lut(1024, 32, {1, 0.5f, 1, 1});
    Step(2);
    EXPECT_THAT(centre(), IsColor({0.4f, 0.3f, 0.8f}, 0.03f));
    // A lookup edited in place grades the next frame, between its slices of blue as well.
    const Shared<Texture>& lut = chain->profile->userLut.m_Settings.lutDay;
    for (int x = 0; x < lut->Width(); ++x) {
        for (int y = 0; y < lut->Height(); ++y) {
            const Color texel = lut->GetPixel(x, y);
            lut->SetPixel(x, y, {texel.r, texel.g * 2, texel.b * texel.b, 1});
        }
    }
    Step(2);
    EXPECT_THAT(centre(), IsColor({0.4f, 0.6f, 0.8f * 0.8f}, 0.02f));

    // A white quad with a bright sky beside it: the bloom adds light around it.
    const Shared<Material> white = Material::Create(BuiltInShader::Unlit);
    white->SetMainColor(Color::White());
    const Ref<SceneObject> quad = SceneObject::Create("Quad", mCamera->Transform());
    quad->Transform()->SetLocalPosition({0, 0, 5});
    const Ref<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->SetSharedMaterial(white);
    mCamera->backgroundColor = Color::Black();
    chain->profile->userLut.Setenabled(false);
    const auto beside = [] {
        const Shared<Texture> picture = Graphics::CaptureScreen();
        return picture->GetPixel(picture->Width() / 2 + 12, picture->Height() / 2).r;
    };
    Step(2);
    const float dark = beside();
    chain->profile->bloomPro.Setenabled(true);
    chain->profile->bloomPro.m_Settings.bloom = {.intensity = 1, .threshold = 0.5f};
    Step(2);
    EXPECT_GT(beside(), dark + 0.05f);

    // Switched off and on, it keeps its lookup's crossfade.
    chain->UserLut()->dayBlendToDayRain = 0.5f;
    chain->SetEnabled(false);
    chain->SetEnabled(true);
    EXPECT_EQ(chain->UserLut()->dayBlendToDayRain, 0.5f);
}

TEST_F(PostProcessing, FactoriesNameTheirMaterialsAndRefuseStrangersTextures) {
    MaterialFactory materials;
    const Shared<Material> uber = materials.Get(std::string(ImageEffectBehaviour::kUberShader));
    EXPECT_EQ(uber->name, "PostFX - Uber Shader");
    EXPECT_EQ(materials.Get(std::string(ImageEffectBehaviour::kUberShader)), uber);
    const LogCapture log;
    EXPECT_THROW(materials.Get("Hidden/Missing"), Error);

    RenderTextureFactory textures;
    const Shared<RenderTexture> mine = textures.Get(16, 16);
    EXPECT_EQ(mine->name, "FactoryTempTexture");
    EXPECT_THROW(textures.Release(MakeShared<RenderTexture>(4, 4)), Error);
    textures.Release(mine);
    EXPECT_TRUE(textures.m_TemporaryRTs.IsEmpty());
    textures.Release(nullptr);

    BloomSettings bloom;
    bloom.SetthresholdLinear(0.5f);
    EXPECT_NEAR(bloom.thresholdLinear(), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace kage
