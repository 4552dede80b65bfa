// The jump-point pointer view's upkeep: nearest first every tenth frame once it has jump points, and nothing kept
// after it is destroyed.
#include <gmock/gmock.h>

#include "config/social/contest_data.h"
#include "engine/core/time.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/jump_location_pointer_panel.h"
#include "support/engine/canvas_fixture.h"
#include "unit/move/jump_pointer_renderer.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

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
    EXPECT_EQ(mPanel->mJumpRenderer[0], far);
    mPanel->mStopUpdate = false;
    ToTenth();
    EXPECT_EQ(mPanel->mJumpRenderer, (List<Ref<JumpPointerRenderer>>{near, middle, far}));

    mPanel->mCacheRenderers = {Pointer(5)};
    near->mRoot = mCanvas->Object()->GetComponent<RectTransform>();
    mPanel->OnDestroy();
    EXPECT_TRUE(mPanel->mJumpRenderer.IsEmpty());
    EXPECT_TRUE(mPanel->mCacheRenderers.IsEmpty());
    EXPECT_FALSE(near->mRoot);
}

}  // namespace
}  // namespace kage
