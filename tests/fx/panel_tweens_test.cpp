// Elements hidden while the screen is cleared, and the pop-up that rises and fades in.
#include "common/client_event_define.h"
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "fx/panel_hide_tween.h"
#include "fx/panel_show_tween.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

// Checks two tweens on one image: PanelHideTween, which answers the clear and restore events
// through a canvas group, and PanelShowTween, which raises a pop-up, holds it and puts it back.
// The hider needs a Step to start before events reach it, while the pop-up is set off by Play and
// moves as time is stepped.
class PanelTweensTest : public WithCanvas<AppTest> {
protected:
    Ref<Image> mElement = Add(Rect{10, 10, 100, 40});
};

TEST_F(PanelTweensTest, AnElementHidesWhileTheScreenIsClearedAndKeepsItsPlace) {
    const Ref<PanelHideTween> hider = mElement->Object()->AddComponent<PanelHideTween>();
    hider->Play();
    EXPECT_FALSE(hider->mGroup) << "nothing happens before it starts";
    Step();
    const Vector2 place = RectTransform::Of(mElement->Transform())->AnchoredPosition();
    EXPECT_EQ(hider->mPos, place);

    mEvents->DispatchEvent(ClientEventDefine::UniqueClearScreen);
    const Ref<CanvasGroup> group = hider->mGroup;
    // Hiding goes through the group alone: the object stays active and its anchored position does
    // not change.
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksHits);
    EXPECT_TRUE(mElement->Object()->ActiveSelf());
    Step(3);
    EXPECT_EQ(RectTransform::Of(mElement->Transform())->AnchoredPosition(), place);

    mEvents->DispatchEvent(ClientEventDefine::UniqueRestoreScreen);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksHits);
}

TEST_F(PanelTweensTest, ListenersRegisterOnceAndLeaveTheBusWhateverTheFlagSaysByThen) {
    const Ref<PanelHideTween> hider = mElement->Object()->AddComponent<PanelHideTween>();
    Step();
    // The component has already registered on starting, so this second call must leave the count
    // at 1.
    hider->AddEvent();
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::UniqueClearScreen), 1);

    // The quest tracker switches listening off and on; with the flag off nothing changes.
    hider->RemoveEvent();
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::UniqueRestoreScreen), 0);
    hider->AddEvent();
    // With the flag off, RemoveEvent leaves the listeners in place and bRegistEvent true.
    // Destruction has to take them off regardless, or the bus would keep listeners of a destroyed
    // component.
    hider->listenerEvent = false;
    hider->RemoveEvent();
    EXPECT_TRUE(hider->bRegistEvent);
    SceneObject::Destroy(hider);
    Step();
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::UniqueClearScreen), 0);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::UniqueRestoreScreen), 0);
}

TEST_F(PanelTweensTest, APopUpRisesOnUnscaledTimeAndHoldsOnGameTime) {
    const Ref<PanelShowTween> popup = mElement->Object()->AddComponent<PanelShowTween>();
    const Ref<RectTransform> rect = RectTransform::Of(mElement->Transform());
    const Vector2 rest = rect->AnchoredPosition();
    popup->bDelay = true;
    popup->hideDelay = 0.5f;
    popup->ResetPanel();
    // Stops game time, so any movement from here on must run on unscaled time.
    Time::SetScale(0);
    popup->Play();
    StepSeconds(0.5);
    // Half of the 61 rise after 0.5 s, so the whole rise takes a second. The tolerance of 2.1
    // allows for about 0.034 s of movement.
    EXPECT_NEAR(rect->AnchoredPosition().y, rest.y + 30.5f, 2.1f);
    EXPECT_FLOAT_EQ(popup->mGroup->Alpha(), 1);
    StepSeconds(2);
    EXPECT_EQ(rect->AnchoredPosition(), (rest + Vector2{0, 61})) << "arrived, and held while game time stands still";
    EXPECT_TRUE(popup->bPlay);

    Time::SetScale(1);
    // The hold of 0.5 s could not run down while the scale was 0, so it passes within these 0.6 s.
    StepSeconds(0.6);
    EXPECT_FALSE(popup->bPlay);
    EXPECT_FLOAT_EQ(popup->mGroup->Alpha(), 0);
    EXPECT_EQ(rect->AnchoredPosition(), rest);
}

TEST_F(PanelTweensTest, APopUpPlayedAgainAfterItsArrivalArrivesAtOnce) {
    const Ref<PanelShowTween> popup = mElement->Object()->AddComponent<PanelShowTween>();
    const Ref<RectTransform> rect = RectTransform::Of(mElement->Transform());
    const Vector2 rest = rect->AnchoredPosition();
    popup->Play();
    StepSeconds(1.2);
    EXPECT_FALSE(popup->bPlay);
    // Moved back by hand, without ResetPanel, so that the second arrival can be seen: one Step
    // covers the full 61 and the rise does not start over.
    rect->SetAnchoredPosition(rest);
    popup->Play();
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), (rest + Vector2{0, 61}));
}

}  // namespace
}  // namespace kage
