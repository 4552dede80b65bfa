// The screen effects really draw through the sample's shaders, on a picture of the sky colour with a white panel on the
// left; a shader that does not compile leaves the picture as it was.
#include "base/files.h"
#include "camera/camera_test.h"
#include "camera/vex_broken_screen.h"
#include "camera/vex_color_gray.h"
#include "camera/vex_gassion_blur.h"
#include "engine/assets/built_in_assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "scene/quality_manager.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

constexpr Color kSky{0.8f, 0.2f, 0.1f, 1};

class ScreenEffectPictures : public CameraTest {
protected:
    ScreenEffectPictures() {
        RegisterSampleShaders();
        mPrefs->SetGameOptions_Quality("High");
        mCamera->clear = CameraClear::Color;
        mCamera->backgroundColor = kSky;
        // A white panel five metres ahead, from the left edge of the view to 2 m left of its middle.
        const Ref<SceneObject> panel = SceneObject::Create("Panel", mCamera->Transform());
        panel->Transform()->SetLocalPosition({-3.5f, 0, 5});
        panel->Transform()->SetLocalScale({3, 10, 1});
        const Ref<MeshRenderer> renderer = panel->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Quad();
        const Shared<Material> white = Material::Create(BuiltInShader::Unlit);
        white->SetMainColor(Color::White());
        white->doubleSided = true;
        renderer->SetSharedMaterial(white);
        mEdge = mCamera->WorldToViewportPoint(panel->Transform()->TransformPoint({0.5f, 0, 0})).x;
    }

    Color At(float x, float y = 0.5f) {
        const Shared<Texture> picture = Graphics::CaptureScreen();
        return picture->GetPixel(static_cast<int>(x * picture->Width()), static_cast<int>(y * picture->Height()));
    }
    void Draw(int frames = 2) { Step(frames); }

    Window mWindow{{.mode = WindowMode::Offscreen, .width = 192, .height = 108}};
    Ref<QualityManager> mQuality = mLaunch->AddComponent<QualityManager>();
    float mEdge = 0;
};

TEST_F(ScreenEffectPictures, GreyAndInversionRecolourThePicture) {
    Draw();
    ASSERT_THAT(At(0.8f), IsColor(kSky));
    ASSERT_THAT(At(mEdge / 2), IsColor(Color::White()));

    mManager->StartColorGray(100);
    Draw();
    const float grey = 0.299f * kSky.r + 0.587f * kSky.g + 0.114f * kSky.b;
    EXPECT_THAT(At(0.8f), IsColor({grey, grey, grey}));
    mManager->CloseColorGray();

    // The inversion starts only on a camera that has never had the grey.
    SceneObject::DestroyImmediate(mCamera->Object()->GetComponent<VexColorGray>());
    mManager->StartColorRevert(100);
    Draw();
    EXPECT_THAT(At(0.8f), IsColor({0.2f, 0.8f, 0.9f}));
    EXPECT_THAT(At(mEdge / 2), IsColor(Color::Black()));
    EXPECT_FALSE(mLog.Contains("screen effect"));
}

TEST_F(ScreenEffectPictures, BothBlursSpreadThePanelsEdge) {
    const float inside = mEdge - 0.05f;
    mManager->StartRadioBlur(0.5f, 0, 0);
    Draw();
    const Color blurred = At(inside, 0.4f);
    EXPECT_LT(blurred.g, 0.9f);
    EXPECT_GT(blurred.g, 0.3f);
    mManager->CloseRadioBlur();
    Draw();
    EXPECT_THAT(At(inside, 0.4f), IsColor(Color::White()));

    const Ref<VexGassionBlur> blur = mCamera->Object()->AddComponent<VexGassionBlur>();
    blur->onePixelHeight = 3.0f / 192;
    Draw();
    const Color beside = At(mEdge + 1.5f / 192);
    EXPECT_GT(beside.g, kSky.g + 0.1f);
    EXPECT_LT(beside.g, 0.9f);
    EXPECT_THAT(At(0.8f), IsColor(kSky));
}

TEST_F(ScreenEffectPictures, CrackedGlassAndBloodDrawWithTheirTextures) {
    const auto image = [](Color color) {
        Texture texture(4, 4);
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) texture.SetPixel(x, y, color);
        }
        return texture.EncodePng();
    };
    // Cracks everywhere, bending nothing; blood everywhere.
    BuiltInAssets::UseFiles(
        {{"Tex/break.png", image({0.5f, 0.5f, 1, 1})}, {"Tex/bloodscreen.png", image(Color::Red())}});
    mManager->StartBrokenScreen(100);
    Draw();
    const Color cracked = At(0.8f);
    EXPECT_GT(cracked.g, 0.8f);
    EXPECT_GT(cracked.b, 0.8f);
    mManager->CloseBrokenScreen();
    Draw();

    mManager->StartBloodScreen();
    Draw();
    const Color blood = At(0.8f);
    EXPECT_LT(blood.r, 0.6f);
    EXPECT_LT(blood.g, 0.1f);
    EXPECT_GT(blood.r, 4 * blood.b);
    EXPECT_FALSE(mLog.Contains("screen effect"));
}

TEST_F(ScreenEffectPictures, AShaderThatDoesNotCompileIsToldOfByNameAndLeavesThePicture) {
    Shader::Register(Shader::Parse(
        "#pragma shader \"Vex/PostEffect/ColorGray\"\n#pragma pass\nvoid main() { nonsense; }\n", "Broken.shader"));
    mManager->StartColorGray(100);
    Draw();
    EXPECT_TRUE(mLog.Contains("Vex/PostEffect/ColorGray"));
    EXPECT_THAT(At(0.8f), IsColor(kSky));

    // The next camera's grey, a second look at the same shader, still passes the picture on.
    SceneObject::DestroyImmediate(mCamera->Object()->GetComponent<VexColorGray>());
    mManager->StartColorGray(100);
    Draw();
    EXPECT_THAT(At(0.8f), IsColor(kSky));
}

// A texture that is not a picture is told of at the first start only, and the effect then copies the picture.
TEST_F(ScreenEffectPictures, ABrokenTextureIsToldOfOnceAndLeavesThePicture) {
    BuiltInAssets::UseFiles({{"Tex/break.png", ToBytes("not a picture")}, {"Tex/bloodscreen.png", ToBytes("")}});
    size_t told = 0;
    for (int time = 0; time < 3; ++time) {
        mManager->StartBrokenScreen(100);
        mManager->StartBloodScreen();
        Draw();
        EXPECT_THAT(At(0.8f), IsColor(kSky)) << time;
        EXPECT_THAT(At(mEdge / 2), IsColor(Color::White())) << time;
        mManager->CloseBrokenScreen();
        mManager->CloseBloodScreen();
        Draw();
        if (time == 0) told = mLog.Errors().size();
    }
    EXPECT_TRUE(mLog.Contains("Tex/break"));
    EXPECT_TRUE(mLog.Contains("Tex/bloodscreen"));
    EXPECT_EQ(mLog.Errors().size(), told) << testing::PrintToString(mLog.Errors());
}

}  // namespace
}  // namespace kage
