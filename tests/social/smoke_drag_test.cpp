// An upward swipe of more than the set height on the draw element starts the draw and throws the element off.
#include "social/smoke_drag.h"

#include "common/client_event_define.h"
#include "engine/canvas/rect_transform.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

class SmokeDragTest : public WithCanvas<AppTest> {
protected:
    // The drag begins once the finger has moved past the drag threshold; the swipe is measured from there, `up`
    // pixels straight up (down when negative).
    void Swipe(float up) {
        const Vector2 begin{100, 90};
        Press(begin - Vector2{0, 12});
        MoveTo(begin);
        for (int step = 1; step <= 4; ++step) MoveTo(begin + Vector2{0, up * step / 4});
        Release(begin + Vector2{0, up});
    }

    Ref<SmokeDrag> mDrag = AddOnImage<SmokeDrag>(Rect{50, 50, 100, 100});
};

TEST_F(SmokeDragTest, OnlyASwipeOfMoreThanThirtyPixelsUpStartsTheDraw) {
    const auto draws = RecordEvents(ClientEventDefine::SmokeDragEvent);
    const Vector2 home = mDrag->Rectangle()->AnchoredPosition();
    for (const float up : {30.f, 12.f, -60.f}) {
        Swipe(up);
        StepSeconds(0.5);
        EXPECT_TRUE(draws->IsEmpty()) << up;
        EXPECT_EQ(mDrag->Rectangle()->AnchoredPosition(), home) << "the element stays put while dragged";
    }
    Swipe(31);
    ASSERT_EQ(draws->Count(), 1);
    EXPECT_EQ(draws->Last().As<bool>(), true);
    StepSeconds(0.1);
    const Vector2 halfway = mDrag->Rectangle()->AnchoredPosition();
    EXPECT_GT(halfway.y, home.y);
    EXPECT_LT(halfway.y, SmokeDrag::kThrownTo.y);
    StepSeconds(0.2);
    EXPECT_EQ(mDrag->Rectangle()->AnchoredPosition(), SmokeDrag::kThrownTo);
}

TEST_F(SmokeDragTest, TheHeightIsASetting) {
    const auto draws = RecordEvents(ClientEventDefine::SmokeDragEvent);
    mDrag->mSliderHight = 50;
    Swipe(45);
    EXPECT_TRUE(draws->IsEmpty());
    Swipe(55);
    EXPECT_EQ(draws->Count(), 1);
}

}  // namespace
}  // namespace kage
