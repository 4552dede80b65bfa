// Floating numbers drawn for real: however many there are, the number canvas draws them in the same few batches.
#include "common/game_define.h"
#include "engine/render/graphics.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_num_pool.h"
#include "ui/hud/plate_pixels_fixture.h"

namespace kage {
namespace {

class HudNumberPixels : public PlatePixels<480, 320> {
protected:
    HudNumberPixels() {
        mCamera->Object()->SetTag("MainCamera");
        const Ref<SceneObject> digit = SceneObject::CreateDormant("ImageNum");
        digit->AddComponent<RectTransform>()->SetSizeDelta({10, 16});
        digit->AddComponent<Image>()->SetColor({1, 0.85f, 0.2f, 1});
        digit->AddComponent<GUISpriteName>();
        mManager->GetHudNum()->Init(digit);
    }

    static int Yellow(const Texture& picture) {
        int found = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Color c = picture.GetPixel(x, y);
                found += c.r > 0.8f && c.g > 0.6f && c.b < 0.4f;
            }
        }
        return found;
    }

    // Draw calls with `units` units in a grid, each under five numbers of the kinds that neither stack nor are capped.
    int DrawCallsWith(int units) {
        for (int i = 0; i < units; ++i) {
            const Ref<SceneTransform> head = Owner(8 + static_cast<float>(i / 10), static_cast<float>(i % 10) - 4.5f);
            head->SetPosition(head->Position() + Vector3{0, 1.8f, 0});
            for (int n = 0; n < 5; ++n) {
                mManager->ShowBloodNumber(
                    n % 2 == 0, head, 100 + n,
                    n % 2 == 0 ? GameDefine::SkillStageEffectType_AddHPVA : GameDefine::SkillStageEffectType_VA);
            }
        }
        Step(3);
        const Shared<Texture> picture = Shoot();
        mYellow = Yellow(*picture);
        return Graphics::Statistics().drawCalls;
    }

    int mYellow = 0;
};

TEST_F(HudNumberPixels, BatchesDoNotGrowWithTheNumbers) {
    const int few = DrawCallsWith(6);
    const int fewYellow = mYellow;
    EXPECT_GT(fewYellow, 100) << "the numbers are drawn";
    Step(40);
    EXPECT_EQ(mManager->GetHudNum()->IdleCount(), 30) << "all of them ended";
    const int many = DrawCallsWith(60);
    EXPECT_EQ(many, few);
    EXPECT_GT(mYellow, fewYellow);
    EXPECT_LE(many, 4);
}

}  // namespace
}  // namespace kage
