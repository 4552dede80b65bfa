// The rain crossfade of the colour lookup moves with the view from one camera to another.
#include "camera/camera_test.h"
#include "camera/image_effect_behaviour.h"

namespace kage {
namespace {

using CameraColourLookup = CameraTest;

TEST_F(CameraColourLookup, CopiesTheDayToRainBlendOnlyBetweenCamerasThatGradeColour) {
    const Ref<Camera> preview = Spawn<Camera>("PreviewCamera");
    const Ref<Camera> plain = Spawn<Camera>("PlainCamera");
    const Ref<ImageEffectBehaviour> source = mCamera->Object()->AddComponent<ImageEffectBehaviour>();
    const Ref<ImageEffectBehaviour> target = preview->Object()->AddComponent<ImageEffectBehaviour>();
    source->UserLut()->dayBlendToDayRain = 0.75f;

    CameraManager::CopyUserLutData(mCamera, preview);
    EXPECT_EQ(target->UserLut()->dayBlendToDayRain, 0.75f);

    // A camera without post-processing, or none at all, changes nothing and throws nothing.
    target->UserLut()->dayBlendToDayRain = 0.25f;
    CameraManager::CopyUserLutData(plain, preview);
    CameraManager::CopyUserLutData(mCamera, plain);
    CameraManager::CopyUserLutData(nullptr, preview);
    CameraManager::CopyUserLutData(mCamera, nullptr);
    EXPECT_EQ(target->UserLut()->dayBlendToDayRain, 0.25f);
    EXPECT_FALSE(plain->GetComponent<ImageEffectBehaviour>());
    // The pass is made once and kept.
    EXPECT_EQ(source->UserLut(), source->UserLut());
}

}  // namespace
}  // namespace kage
