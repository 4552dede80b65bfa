// The jump-point pointer view's upkeep: nearest first every tenth frame once it has jump points, and nothing kept
// after it is destroyed.
#include <gmock/gmock.h>

#include "config/social/contest_data.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/jump_location_pointer_panel.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/recording_sender.h"
#include "unit/move/jump_pointer_renderer.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

// Fills the panel's pointer list by hand and drives its update frame by frame, to check the
// sorting, the clean-up and the leap key. Each pointer stands for a point on the z axis, so a
// smaller z is a nearer point. Nothing happens to the list until a test clears mStopUpdate.
class JumpPointerPanelTest : public WithCanvas<FieldTest> {
protected:
    Ref<JumpPointerRenderer> Pointer(float z) {
        const Ref<SceneObject> object = SceneObject::Create("Pointer", mCanvas->Transform());
        object->AddComponent<RectTransform>();
        const Ref<JumpPointerRenderer> pointer = object->AddComponent<JumpPointerRenderer>();
        auto point = MakeShared<PlayerSnatchItem>();
        point->Position = {0, 0, z};
        pointer->SetData(point);
        return pointer;
    }
    // Frames until the next one whose count is a multiple of ten, that one included.
    void ToTenth() {
        do {
            // The step comes first, so the panel's update runs on the very frame whose count ends
            // the loop.
            Step();
            mPanel->OnUpdate();
        } while (Time::FrameCount() % 10 != 0);
    }

    Ref<JumpLocationPointerPanel> mPanel =
        Open<JumpLocationPointerPanel>(SceneObject::Create("JumpLocationPointerPanel", mCanvas->Transform()));
};

TEST_F(JumpPointerPanelTest, PointersAreSortedNearestFirstOnlyOnceTheViewHasJumpPoints) {
    const Ref<JumpPointerRenderer> far = Pointer(30), near = Pointer(10), middle = Pointer(20);
    mPanel->mJumpRenderer = {far, near, middle};
    ToTenth();
    // A tenth frame has passed, but mStopUpdate is still set, so the order is the one given.
    EXPECT_EQ(mPanel->mJumpRenderer[0], far);
    mPanel->mStopUpdate = false;
    ToTenth();
    EXPECT_EQ(mPanel->mJumpRenderer, (List<Ref<JumpPointerRenderer>>{near, middle, far}));

    mPanel->mCacheRenderers = {Pointer(5)};
    // Gives the pointer a root to let go of. The test's own reference keeps the pointer alive past
    // OnDestroy, so the cleared field can still be read.
    near->mRoot = mCanvas->Object()->GetComponent<RectTransform>();
    mPanel->OnDestroy();
    EXPECT_TRUE(mPanel->mJumpRenderer.IsEmpty());
    EXPECT_TRUE(mPanel->mCacheRenderers.IsEmpty());
    EXPECT_FALSE(near->mRoot);
}

// F taps the nearest pointer that stands on the screen, once a press, and none while text is typed; where none shows,
// it says so.
TEST_F(JumpPointerPanelTest, TheLeapKeyTapsTheNearestPointerThatShows) {
    const Shared<RecordingSender> sent = RecordingSender::Install();
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    const Ref<JumpPointerRenderer> hidden = Pointer(2), near = Pointer(10), far = Pointer(20);
    hidden->mItem->Index = 1;
    near->mItem->Index = 2;
    far->mItem->Index = 3;
    // The nearest pointer, at 2, is scaled to nothing and must be passed over for the one at 10.
    hidden->Transform()->SetLocalScale(Vector3::Zero());
    mPanel->mJumpRenderer = {far, hidden, near};
    mPanel->mStopUpdate = false;
    // Holds the key down over two updates, so a tap repeated while it is held would send twice.
    // The last step takes in the release, and the next call counts as a new press.
    const auto press = [this] {
        InputFeed::KeyDown(Key::F);
        Step();
        mPanel->OnUpdate();
        Step();
        mPanel->OnUpdate();
        InputFeed::KeyUp(Key::F);
        Step();
    };
    press();
    // The third field is the point's index, and the space after it keeps 20 or 21 from matching.
    // Taking the messages also empties the sender, so each later check sees its own press alone.
    EXPECT_THAT(sent->TakeCustoms(), testing::ElementsAre(testing::StartsWith("301 13312 2 ")));

    Input::SetEditingText(true);
    press();
    Input::SetEditingText(false);
    EXPECT_THAT(sent->TakeCustoms(), testing::IsEmpty());
    // The tips are never emptied, so this covers both presses so far, and the count of one below
    // belongs to the last press.
    EXPECT_TRUE(tips->IsEmpty()) << "a pointer showed, or the key went into the text";

    near->Transform()->SetLocalScale(Vector3::Zero());
    far->Transform()->SetLocalScale(Vector3::Zero());
    press();
    EXPECT_THAT(sent->TakeCustoms(), testing::IsEmpty());
    ASSERT_EQ(tips->Count(), 1);
    EXPECT_EQ((*tips)[0].TryAs<std::string>(), "UI_leap_none");
}

}  // namespace
}  // namespace kage
