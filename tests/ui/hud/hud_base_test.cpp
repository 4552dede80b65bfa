#include "app/core/client_event_define.h"
#include "ui/hud/hud_fixture.h"

namespace kage {
namespace {

using H = HUDManager;

// Counts what the base calls of a plate.
class ProbeHUD : public HUD {
public:
    void ActiveNameOnce() override { ++activations; }
    void ShowEmoji(const Any&) override { ++emoji, ++sEmojiHeard; }
    static inline int sEmojiHeard = 0;
    int activations = 0;
    int emoji = 0;
};

class HudBaseTest : public HudTest {
protected:
    Ref<ProbeHUD> Plate(Ref<SceneTransform> owner) {
        const Ref<SceneObject> object = SceneObject::Create("Plate");
        object->AddComponent<RectTransform>();
        const Ref<ProbeHUD> hud = object->AddComponent<ProbeHUD>();
        hud->InitHUD(owner, "name", 100, 100, H::NPC);
        return hud;
    }

    bool Shown(Ref<HUD> hud) { return mManager->SortHUDs().Contains(hud); }
};

TEST_F(HudBaseTest, APlateShowsWithinTheDistanceAndInViewOnly) {
    struct Case {
        Vector3 owner;
        float distance;
        bool shown;
    };
    const Case cases[] = {
        {{0, 0, 10}, 10, true},                              // exactly at the distance
        {{0, 0, 10.5f}, 10, false}, {{0, 0, 3}, -1, false},  // before the first scene set the distances
        {{0, 0, -3}, 10, false},                             // behind the camera, though near
        {{30, 0, 3}, 100, false},                            // beside the view
    };
    for (const Case& c : cases) {
        mManager->CameraDistance = c.distance;
        const Ref<SceneTransform> owner = Owner(0);
        owner->SetPosition(c.owner);
        const Ref<ProbeHUD> hud = Plate(owner);
        mManager->AddHud(hud);
        StepToMultiple(HUD::kViewTestFrames);
        EXPECT_EQ(Shown(hud), c.shown) << c.owner.x << " " << c.owner.z;
        EXPECT_EQ(hud->mShow, c.shown);
        SceneObject::Destroy(hud->Object());
    }
}

TEST_F(HudBaseTest, WithoutALocalPlayerOrCameraEveryPlateHides) {
    const Ref<ProbeHUD> hud = Plate(Owner(3));
    StepToMultiple(HUD::kViewTestFrames);
    ASSERT_TRUE(Shown(hud));
    mUnits->mRoleObject = nullptr;
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
    mUnits->mRoleObject = mRole;
    mCameras->mCurrentCamera = nullptr;
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
}

TEST_F(HudBaseTest, ComingBackIntoRangeActivatesTheNameOnce) {
    const Ref<SceneTransform> owner = Owner(3);
    const Ref<ProbeHUD> hud = Plate(owner);
    StepToMultiple(HUD::kViewTestFrames);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_EQ(hud->activations, 0) << "a new plate counts as shown";
    owner->SetPosition({0, 0, 30});
    StepToMultiple(HUD::kViewTestFrames);
    owner->SetPosition({0, 0, 4});
    StepToMultiple(HUD::kViewTestFrames);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_EQ(hud->activations, 1);
}

TEST_F(HudBaseTest, APlateStandsOverItsOwnerUnlessItShowsByProperty) {
    const Ref<SceneTransform> owner = Owner(5);
    const Ref<ProbeHUD> hud = Plate(owner);
    Step();
    // With no head point, the plate follows the owner's position plus the offset.
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.85f, 5}));
    const Vector3 screen = mCamera->WorldToScreenPoint({0, 1.85f, 5});
    Vector2 expected;
    ASSERT_TRUE(mHudRoot->ScreenToLocal({screen.x, screen.y}, nullptr, expected));
    EXPECT_NEAR(hud->RTransform()->AnchoredPosition().y, expected.y, 0.01f);
    EXPECT_GT(hud->RTransform()->AnchoredPosition().y, 0) << "above the middle of the screen";

    hud->usePropertyShow = true;
    const Vector2 before = hud->RTransform()->AnchoredPosition();
    const bool shown = Shown(hud);
    owner->SetPosition({0, 0, 50});
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_EQ(hud->RTransform()->AnchoredPosition(), before);
    EXPECT_EQ(Shown(hud), shown);
}

TEST_F(HudBaseTest, EveryPlateInUseHearsTheMiniEmojiOnceAndStopsWhenDestroyed) {
    // One returned to the pool before its first use is parented by the pool, not by its initialisation.
    const Ref<SceneObject> object = SceneObject::Create("Plate");
    object->AddComponent<RectTransform>();
    const Ref<ProbeHUD> pooled = object->AddComponent<ProbeHUD>();
    pooled->Store();
    ASSERT_TRUE(pooled->Transform()->Parent());
    pooled->InitHUD(Owner(3), "a", 1, H::NPC);
    pooled->Release();
    pooled->InitHUD(Owner(3), "b", 1, H::NPC);

    mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji, Any(1));
    EXPECT_EQ(pooled->emoji, 1);
    SceneObject::Destroy(object);
    Step();
    mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji, Any(1));
    EXPECT_EQ(ProbeHUD::sEmojiHeard, 1);
}

TEST_F(HudBaseTest, ReleaseForgetsTheOwnerAndTheMessageFlags) {
    const Ref<ProbeHUD> hud = Plate(Owner(3));
    hud->mSpeakShow = hud->mEmoticonShow = true;
    hud->Release();
    EXPECT_FALSE(hud->Owner());
    EXPECT_FALSE(hud->mSpeakShow || hud->mEmoticonShow);
    EXPECT_EQ(hud->GetLength(), 0);
    Step(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
}

}  // namespace
}  // namespace kage
