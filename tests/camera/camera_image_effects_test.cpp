// The camera image effects: their rules on their own, and their pictures through the sample's shaders.
#include "base/files.h"
#include "camera/burning_screen.h"
#include "camera/camera_test.h"
#include "camera/gray_gradient_image_effect.h"
#include "camera/image_effect_sizes.h"
#include "camera/kotrel_blur.h"
#include "camera/kotrel_depth_of_field.h"
#include "camera/simple_motion_blur.h"
#include "camera/soft_light_effect.h"
#include "camera/stylized_image_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/window/window.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

// Checks the size arithmetic at its limits, without a camera or a window: shifts that are negative
// or wider than an int, sides that would reach 0, and travel that is huge or not a number.
TEST(ImageEffectSizes, ShiftsStayWithinAnIntAndSidesWithinAPixel) {
    EXPECT_EQ(ShiftedSide(1920, 2), 480);
    EXPECT_EQ(ShiftedSide(1920, 40), 1);
    EXPECT_EQ(ShiftedSide(1920, -3), 1920);
    // 3 shifted right by 2 is 0, and a texture needs at least one pixel a side.
    EXPECT_EQ(ShiftedSide(3, 2), 1);
    EXPECT_FLOAT_EQ(ShiftFactor(2), 0.25f);
    // 2 to the power -200 is too small for a float and would become 0, so the factor has to be
    // held above it.
    EXPECT_GT(ShiftFactor(200), 0);
    // The motion blur's reduction: a still camera none, 0.6 units at 5 a quarter, a teleport no more than it can.
    EXPECT_EQ(SimpleMotionBlur::TravelFactor(0, 5), 1);
    // 0.6 times 5 is a travel of 3, which gives a divisor of 4.
    EXPECT_EQ(SimpleMotionBlur::TravelFactor(0.6f, 5), 4);
    EXPECT_EQ(SimpleMotionBlur::TravelFactor(1e30f, 5), 1 << 14);
    EXPECT_EQ(SimpleMotionBlur::TravelFactor(std::nanf(""), 5), 1);
    EXPECT_FLOAT_EQ(GrayGradientImageEffect::RangeValue(0), 1);
    // At 1 the divisor would reach 0; it is held at 0.001 instead.
    EXPECT_FLOAT_EQ(GrayGradientImageEffect::RangeValue(1), 1 / 0.001f);
}

// For checks that read fields after some frames. ImageEffectPictures adds the window and the
// shaders for those that read pixels.
class CameraImageEffects : public CameraTest {};

// The settings are shared between the blurs: the one that starts later imposes its values on the
// earlier one, and a change through the static setter reaches both.
TEST_F(CameraImageEffects, BlursShareTheSettingsOfTheOneThatStartedLast) {
    const Ref<Kotrel_Blur> first = mCamera->Object()->AddComponent<Kotrel_Blur>();
    // Lets the first blur start before the second exists, so that the second is surely the last to
    // start.
    Step();
    const Ref<Kotrel_Blur> second = Spawn<Kotrel_Blur>("Other");
    second->DownSampleNum = 1;
    second->BlurSpreadSize = 5;
    second->BlurIterations = 2;
    Step(2);
    EXPECT_EQ(first->DownSampleNum, 1);
    EXPECT_EQ(first->BlurSpreadSize, 5);
    EXPECT_EQ(first->BlurIterations, 2);
    Kotrel_Blur::SetVChangeValue2(7);
    Step();
    EXPECT_EQ(first->BlurSpreadSize, 7);
    EXPECT_EQ(second->BlurSpreadSize, 7);
}

TEST_F(CameraImageEffects, DepthOfFieldFadesInHoldsAndSwitchesItselfOffAfterFadingOut) {
    const Ref<KotrelDepthOfField> field = mCamera->Object()->AddComponent<KotrelDepthOfField>();
    EXPECT_TRUE(mCamera->WantsDepthTexture());
    field->OnFadeOutDepthOfField(10);
    Step();
    EXPECT_FLOAT_EQ(field->focalDistance, 3);
    // Together with the step above this makes the ten frames of the fade. The effect is still on
    // then and switches off in the eleventh.
    Step(9);
    EXPECT_TRUE(field->Enabled());
    Step();
    EXPECT_FALSE(field->Enabled());
    EXPECT_FALSE(field->mEabled);
    EXPECT_EQ(field->focalDistance, 200);
    // The effect gives up the depth texture with itself, so the camera does not go on drawing one
    // that nobody reads.
    EXPECT_FALSE(mCamera->WantsDepthTexture());

    // 0 frames is an infinite step: the next frame brings the focus to 0, where it holds.
    field->SetEnabled(true);
    field->OnFadeInDepthOfField(0);
    Step();
    EXPECT_EQ(field->focalDistance, 0);
    // The fade in ends by itself once the focus is at 0. Unlike the fade out it leaves the effect
    // on, as the five further steps show.
    EXPECT_FALSE(field->mFadeIn);
    Step(5);
    EXPECT_TRUE(field->mEabled);
    EXPECT_EQ(field->focalDistance, 0);

    // The focus as a share of the clip range past the near plane.
    mCamera->nearClipPlane = 1;
    mCamera->farClipPlane = 21;
    // (6 - 1) / (21 - 1) = 0.25. A focus beyond the far plane, such as 500, is held at 1.
    EXPECT_NEAR(KotrelDepthOfField::FocalFraction(*mCamera, 6), 0.25f, 1e-5f);
    EXPECT_NEAR(KotrelDepthOfField::FocalFraction(*mCamera, 500), 1, 1e-5f);
}

// The effects on a picture of a near white quad on the left and a far striped wall on the right.
class ImageEffectPictures : public CameraTest {
protected:
    // Builds a picture whose halves can be measured apart: the white quad 3 units away and the
    // striped wall 20 away, both children of the camera so that they keep their place in the view.
    ImageEffectPictures() {
        RegisterSampleShaders();
        mCamera->clear = CameraClear::Color;
        mCamera->backgroundColor = Color::Black();
        mCamera->nearClipPlane = 0.5f;
        mCamera->farClipPlane = 100;
        Quad({-1.5f, 0, 3}, {1.5f, 3, 1}, Texture::White());
        // One column of pixels to a stripe, alternately white and black.
        const auto stripes = MakeShared<Texture>(32, 2);
        for (int x = 0; x < 32; ++x) {
            for (int y = 0; y < 2; ++y) stripes->SetPixel(x, y, x % 2 == 0 ? Color::White() : Color::Black());
        }
        // Point filtering keeps the stripes' edges hard. Smoothing would lower the contrast before
        // any effect had run.
        stripes->filter = TextureFilter::Point;
        Quad({8, 0, 20}, {16, 30, 1}, stripes);
    }

    void Quad(Vector3 position, Vector3 scale, const Shared<Texture>& texture) {
        const Ref<SceneObject> quad = SceneObject::Create("Quad", mCamera->Transform());
        quad->Transform()->SetLocalPosition(position);
        quad->Transform()->SetLocalScale(scale);
        const Ref<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Quad();
        const Shared<Material> material = Material::Create(BuiltInShader::Unlit);
        material->SetMainTexture(texture);
        // The quad is then drawn whichever way it faces the camera.
        material->doubleSided = true;
        renderer->SetSharedMaterial(material);
    }
    // How much the stripes on the right still stand apart: 1 sharp, 0 all grey.
    float StripeContrast() {
        const Shared<Texture> picture = Graphics::CaptureScreen();
        float low = 1, high = 0;
        // Takes the range of red along the middle row, from three quarters to seven eighths of the
        // width, which lies on the wall. Red alone will do because the stripes are grey tones.
        const int y = picture->Height() / 2;
        for (int x = picture->Width() * 3 / 4; x < picture->Width() * 7 / 8; ++x) {
            low = std::min(low, picture->GetPixel(x, y).r);
            high = std::max(high, picture->GetPixel(x, y).r);
        }
        return high - low;
    }
    float NearQuad() {
        const Shared<Texture> picture = Graphics::CaptureScreen();
        // One pixel, a quarter of the way across at middle height, inside the white quad.
        return picture->GetPixel(picture->Width() / 4, picture->Height() / 2).r;
    }

    // Opened before the constructor's body runs, so it is there when the shaders are registered
    // and the textures and meshes are made.
    Window mWindow{{.mode = WindowMode::Offscreen, .width = 256, .height = 144}};
};

// A missing shader makes the blur pass the picture through without failing, so names and
// compilation are checked here on their own.
TEST_F(ImageEffectPictures, EveryEffectShaderCompiles) {
    for (const std::string_view name :
         {"Kotrel_Blur", "Hidden/SoftLightEffect", "Hidden/Quelto/Motion Blur", "Unlit/Kotrel_PostEffect_DepthOfField",
          "Hidden/StylizedImageEffect", "Hidden/BurningScreen", "Hiddel/Quetlo/GrayGradientImageEffect"}) {
        const Shared<Shader> shader = Shader::Find(name);
        ASSERT_TRUE(shader) << name;
        EXPECT_NO_THROW(shader->RequireCompiles()) << name;
    }
}

TEST_F(ImageEffectPictures, DepthOfFieldBlursWhatLiesBehindTheFocusAndKeepsTheFocusSharp) {
    Step(2);
    // Proves that the stripes are sharp to begin with; without it a low contrast below could not
    // be put down to the effect.
    ASSERT_GT(StripeContrast(), 0.9f);
    const Ref<KotrelDepthOfField> field = mCamera->Object()->AddComponent<KotrelDepthOfField>();
    // Switched on directly and not by a fade, so that the focus stays at the 3 set next, the
    // distance of the white quad.
    field->mEabled = true;
    field->focalDistance = 3;
    Step(2);
    EXPECT_LT(StripeContrast(), 0.3f);
    EXPECT_GT(NearQuad(), 0.95f);
}

TEST_F(ImageEffectPictures, TheBlurSoftensTheStripesAndAMissingShaderPassesThePictureOn) {
    const Ref<Kotrel_Blur> blur = mCamera->Object()->AddComponent<Kotrel_Blur>();
    Step(2);
    EXPECT_LT(StripeContrast(), 0.3f);
    // The working blur has to go first, or it would go on softening the picture that the broken
    // one passes on.
    SceneObject::Destroy(blur);
    const Ref<Kotrel_Blur> broken = mCamera->Object()->AddComponent<Kotrel_Blur>();
    broken->ShaderName = "Missing";
    // The name and the held shader are both replaced, so neither can supply a working one.
    broken->CurShader = nullptr;
    Step(2);
    EXPECT_GT(StripeContrast(), 0.9f);
}

TEST_F(ImageEffectPictures, TheOtherLooksDrawAndAnUnburntScreenIsThePicture) {
    const Ref<BurningScreen> burn = mCamera->Object()->AddComponent<BurningScreen>();
    Step(2);
    // A screen that has not begun to burn must meet the same limits as the picture without any
    // effect.
    EXPECT_GT(StripeContrast(), 0.9f);
    EXPECT_GT(NearQuad(), 0.95f);
    burn->progress = 1;
    burn->RenderScreenshotAtTheEndOfFrame();
    // The screenshot is asked for at the end of a frame, so frames must pass before its texture
    // can be tested.
    Step(2);
    EXPECT_TRUE(burn->screenshotRT);
    SceneObject::Destroy(burn);

    const Ref<GrayGradientImageEffect> grey = mCamera->Object()->AddComponent<GrayGradientImageEffect>();
    grey->tint = {1, 0, 0, 1};
    Step(2);
    EXPECT_TRUE(mCamera->WantsDepthTexture());
    // Each look is removed before the next is added, so that they are not drawn on top of one
    // another.
    SceneObject::Destroy(grey);
    for (const auto type : {StylizedImageEffect::Type::PENCIL_STROKE, StylizedImageEffect::Type::DELINEATE}) {
        const Ref<StylizedImageEffect> look = mCamera->Object()->AddComponent<StylizedImageEffect>();
        look->type = type;
        Step(2);
        EXPECT_TRUE(look->Enabled());
        SceneObject::Destroy(look);
    }
    const Ref<SoftLightEffect> soft = mCamera->Object()->AddComponent<SoftLightEffect>();
    // These two run together, so the motion blur works on a picture the soft light may already
    // have changed; the limit for the white quad below is looser for it, 0.8 instead of 0.95.
    const Ref<SimpleMotionBlur> trail = mCamera->Object()->AddComponent<SimpleMotionBlur>();
    Step(2);
    EXPECT_TRUE(trail->accumulationTexture);
    EXPECT_GT(NearQuad(), 0.8f);
    SceneObject::Destroy(soft);
}

}  // namespace
}  // namespace kage
