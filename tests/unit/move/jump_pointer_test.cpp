// The pointers to jump points: their ranges, their distance label, the tap that asks for the leap, the edge
// placement they share with the unit pointers, their stand beside the screen's blocks, and the scripts' dotted guide
// line.
#include <vector>

#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "config/core/text_data.h"
#include "config/social/contest_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text_label.h"
#include "engine/render/camera.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/recording_sender.h"
#include "ui/hud/hud.h"
#include "unit/move/guide_path_line.h"
#include "unit/move/jump_pointer_renderer.h"
#include "unit/move/screen_edge.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

using testing::IsEmpty;

class JumpPointerTest : public WithCanvas<FieldTest> {
protected:
    JumpPointerTest() {
        mPoint->Index = 7;
        mPoint->Position = {0, 0, 20};
        mPoint->MinRange = 5;
        mPoint->MaxRange = 60;
        const Ref<SceneObject> object = SceneObject::Create("Pointer", mCanvas->Transform());
        object->AddComponent<RectTransform>();
        SceneObject::Create("Text", object->Transform())->AddComponent<TextLabel>();
        mPointer = object->AddComponent<JumpPointerRenderer>();
        mPointer->SetData(mPoint);
    }
    void StandAt(float x, float z) { mRole->SetPosition({x, 0, z}); }

    const Shared<PlayerSnatchItem> mPoint = MakeShared<PlayerSnatchItem>();
    Ref<JumpPointerRenderer> mPointer;
    const Shared<RecordingSender> mSent = RecordingSender::Install();
};

TEST_F(JumpPointerTest, BothRangeBoundsAreStrictOnTheGroundPlane) {
    const struct {
        float z;
        bool in;
    } places[] = {{15, false}, {14.9f, true}, {-39.9f, true}, {-40, false}};
    for (const auto& place : places) {
        StandAt(0, place.z);
        EXPECT_EQ(mPointer->IsInRange(), place.in) << place.z;
    }
    // Height does not count.
    mRole->SetPosition({0, 30, 0});
    EXPECT_TRUE(mPointer->IsInRange());
    EXPECT_FLOAT_EQ(mPointer->GetDistance(), std::sqrt(30.f * 30 + 20 * 20));
    // No camera: never in view, never hidden by a wall.
    EXPECT_FALSE(mPointer->InCamera());
    EXPECT_FALSE(mPointer->IsBehindCollision());
}

// The game camera of the camera manager is the one that counts, between frames as the pointers' steps run.
TEST_F(JumpPointerTest, APointerInRangeAndInTheGameCamerasViewShowsWithItsDistance) {
    const Ref<CameraManager> cameras = mLaunch->AddComponent<CameraManager>();
    const Ref<Camera> camera = SceneObject::Create("GameSceneCamera")->AddComponent<Camera>();
    cameras->mCurrentCamera = camera;
    const Ref<RectTransform> root = mCanvas->Object()->GetOrAddComponent<RectTransform>();
    root->SetSizeDelta({400, 300});
    mPointer->SetCanvasAndRoot(root, mCanvas);
    StandAt(0, 0);
    EXPECT_TRUE(mPointer->InCamera());
    Step();
    EXPECT_EQ(mPointer->Transform()->LocalScale(), Vector3::One());
    EXPECT_THAT(mPointer->Transform()->Find("Text")->Object()->GetComponent<TextLabel>()->Text(),
                testing::StartsWith("20"));
    // Behind the camera: out of its view, and hidden.
    StandAt(0, 30);
    camera->Transform()->SetPosition({0, 0, 30});
    EXPECT_FALSE(mPointer->InCamera());
    Step();
    EXPECT_EQ(mPointer->Transform()->LocalScale(), Vector3{});
}

// Each frame under the game's camera: within its ranges and in view the pointer shows the whole metres to its point,
// rebuilding the label only when that number changes; out of range or in a leap it folds away.
TEST_F(JumpPointerTest, APointerInViewShowsTheWholeMetresToItsPoint) {
    TextData::mTextDic.Set("UI_bell_026", "m");
    mLaunch->AddComponent<CameraManager>()->mCurrentCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<RectTransform> root = SceneObject::Create("Root", mCanvas->Transform())->AddComponent<RectTransform>();
    root->SetSizeDelta({400, 300});
    mPointer->SetCanvasAndRoot(root, nullptr);
    const Ref<TextLabel> label = mPointer->mDistanceText;
    mPointer->Transform()->SetLocalScale(Vector3::Zero());

    StandAt(0, 7.3f);
    Step();
    EXPECT_EQ(mPointer->Transform()->LocalScale(), Vector3::One());
    EXPECT_EQ(label->Text(), "12m");
    label->SetText("as it was");
    StandAt(0, 7.8f);
    Step();
    EXPECT_EQ(label->Text(), "as it was");
    // In a leap, which its tap would refuse, it folds away, and comes back where the player lands in range.
    mRole->mMoveType = GameDefine::MoveType::FLY;
    Step();
    EXPECT_EQ(mPointer->Transform()->LocalScale(), Vector3::Zero());
    mRole->mMoveType = GameDefine::MoveType::NONE;
    Step();
    EXPECT_EQ(mPointer->Transform()->LocalScale(), Vector3::One());
    StandAt(0, 15);
    Step();
    EXPECT_EQ(mPointer->Transform()->LocalScale(), Vector3::Zero());
    TextData::mTextDic.Clear();
}

// A pointer is a label of the world, and a head plate is read first: where a plate lies over its point it steps the
// least way aside, keeping a little room from the plate, and shows whole; only where no place on the screen is clear
// of the plates does it stay over its point, faded so that the plate reads through it.
TEST_F(JumpPointerTest, APointerStepsAsideFromAPlateAndFadesOnlyWhereNoPlaceIsClear) {
    const Ref<SceneObject> object = SceneObject::Create("Faded", mCanvas->Transform());
    object->AddComponent<RectTransform>()->SetSizeDelta({72, 72});
    const Ref<CanvasGroup> group = object->AddComponent<CanvasGroup>();
    const Ref<JumpPointerRenderer> pointer = object->AddComponent<JumpPointerRenderer>();
    pointer->SetData(mPoint);
    mLaunch->AddComponent<CameraManager>()->mCurrentCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<RectTransform> root = SceneObject::Create("Root", mCanvas->Transform())->AddComponent<RectTransform>();
    root->SetSizeDelta({400, 300});
    pointer->SetCanvasAndRoot(root, nullptr);
    StandAt(0, 0);
    Step();
    ASSERT_EQ(pointer->mSelfTransform->AnchoredPosition(), Vector2(0, 0)) << "the point is not where the cases expect";
    constexpr float kRoom = JumpPointerRenderer::kPlateRoom;
    const struct {
        Rect plate;
        Vector2 placed;
        float alpha;
    } cases[] = {
        // A name line across its middle: it stands over it, its half size and the room above the line.
        {{-130, -20, 260, 28}, {0, 8 + 36 + kRoom}, 1},
        // A plate under its corner: the least step, down.
        {{30, 30, 100, 28}, {0, 30 - 36 - kRoom}, 1},
        // A plate just above it, nearer than the room: a little down.
        {{-130, 40, 260, 28}, {0, 40 - 36 - kRoom}, 1},
        // One beside it, farther than the room: it stays.
        {{40, -100, 100, 28}, {0, 0}, 1},
        // A plate over the whole screen: it stays, faded.
        {{-200, -150, 400, 300}, {0, 0}, JumpPointerRenderer::kOverPlateAlpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plate.x << ", " << c.plate.y);
        pointer->mPlates = {c.plate};
        Step();
        ASSERT_EQ(pointer->Transform()->LocalScale(), Vector3::One());
        EXPECT_FLOAT_EQ(group->Alpha(), c.alpha);
        EXPECT_NEAR(pointer->mSelfTransform->AnchoredPosition().x, c.placed.x, 0.01f);
        EXPECT_NEAR(pointer->mSelfTransform->AnchoredPosition().y, c.placed.y, 0.01f);
    }
    pointer->mPlates.Clear();
    Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(pointer->mSelfTransform->AnchoredPosition(), Vector2(0, 0)) << "back over its point";
}

// A jump point just beyond the player as the camera looks: the disc would lie on his head and shoulders, so it steps
// the least way off his body, as off a plate, whole; with the player aside from the line it stands over its point.
TEST_F(JumpPointerTest, APointerJustBeyondThePlayerStepsOffHisBody) {
    const Ref<SceneObject> object = SceneObject::Create("Disc", mCanvas->Transform());
    object->AddComponent<RectTransform>()->SetSizeDelta({72, 72});
    const Ref<CanvasGroup> group = object->AddComponent<CanvasGroup>();
    const Ref<JumpPointerRenderer> pointer = object->AddComponent<JumpPointerRenderer>();
    pointer->SetData(mPoint);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    mLaunch->AddComponent<CameraManager>()->mCurrentCamera = camera;
    const Ref<RectTransform> root = SceneObject::Create("Root", mCanvas->Transform())->AddComponent<RectTransform>();
    root->SetSizeDelta({400, 300});
    pointer->SetCanvasAndRoot(root, nullptr);
    const auto onRoot = [&](Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        Vector2 local;
        EXPECT_TRUE(root->ScreenToLocal({screen.x, screen.y}, nullptr, local));
        return local;
    };
    for (const float aside : {0.f, 3.f}) {
        SCOPED_TRACE(aside);
        mRole->SetPosition({aside, -1, 10});
        Step();
        ASSERT_EQ(pointer->Transform()->LocalScale(), Vector3::One());
        const Vector2 feet = onRoot({aside, -1, 10}), head = onRoot(Vector3{aside, -1, 10} + HUD::kDefaultOffset);
        const float halfWidth = (head.y - feet.y) / 5;
        const Rect body = Rect::MinMax({feet.x - halfWidth, feet.y}, {feet.x + halfWidth, head.y});
        const Vector2 placed = pointer->mSelfTransform->AnchoredPosition();
        EXPECT_FALSE((Rect{placed.x - 36, placed.y - 36, 72, 72}).Overlaps(body)) << "the disc lies on the player";
        EXPECT_FLOAT_EQ(group->Alpha(), 1);
        if (aside == 0) {
            EXPECT_LT((placed - Vector2{0, 0}).Magnitude(), 36 + halfWidth + JumpPointerRenderer::kPlateRoom + 1)
                << "further than the least step off his body";
        } else {
            EXPECT_EQ(placed, Vector2(0, 0)) << "not over its point";
        }
    }
}

TEST_F(JumpPointerTest, ATapAsksForTheLeapUnlessThePlayerHangsOrFlies) {
    StandAt(1, 2);
    mRole->mMoveType = GameDefine::MoveType::HANG;
    mPointer->OnJumpToPoint(nullptr);
    mRole->mMoveType = GameDefine::MoveType::FLY;
    mPointer->OnJumpToPoint(nullptr);
    EXPECT_THAT(mSent->TakeHex(), IsEmpty());
    mRole->mMoveType = GameDefine::MoveType::NONE;
    mPointer->OnJumpToPoint(nullptr);
    EXPECT_THAT(mSent->TakeCustoms(), testing::ElementsAre("301 13312 7 1f 0f 2f"));
}

TEST_F(JumpPointerTest, APointerKeepsInsideItsRootByItsOwnSize) {
    const Vector2 root{400, 300}, self{20, 30};
    const struct {
        Vector2 local;
        bool behind;
        Vector2 placed;
    } cases[] = {{{0, 0}, false, {0, 0}},
                 {{500, 500}, false, {180, 120}},
                 {{-500, -500}, false, {-180, -120}},
                 {{50, 100}, true, {50, -120}}};
    for (const auto& c : cases) EXPECT_EQ(ClampToEdges(c.local, root, self, c.behind), c.placed);
    // A root smaller than the pointer ends at the lower bound.
    EXPECT_EQ(ClampToEdges({0, 0}, {10, 10}, {20, 20}, false), Vector2(15, 15));
    EXPECT_FALSE(UpAlong({0, 0}));
    const Quaternion right = *UpAlong({5, 0});
    EXPECT_NEAR((right * Vector3::Up()).x, 1, 1e-5);
}

// The main screen's layout in canvas units about the pointers' root, 1920 by 780: the left panel's block at the left
// edge, the player's status above it with just a footprint's height between them, and the mini map in the upper
// right. A pointer 72 square keeps 72 from each block's side, as from the root's edge.
TEST(PointerBesideBlocks, APointerStandsAtTheNearestPlaceClearOfTheBlocks) {
    const Vector2 root{1920, 780}, self{72, 72};
    const Rect panel = Rect::MinMax({-948, -290}, {-552, 110}), status = Rect::MinMax({-946, 254}, {-606, 378}),
               map = Rect::MinMax({400, 200}, {940, 380}), nothing = Rect::MinMax({-100, -100}, {-100, 300});
    const std::vector<Rect> blocks{panel, status, map, nothing};
    const struct {
        Vector2 placed;
        Vector2 cleared;
    } cases[] = {
        // Clear of every block, or just touching one, or over a block of no area: it stays.
        {{0, 0}, {0, 0}},
        {{-480, 0}, {-480, 0}},
        {{-100, 0}, {-100, 0}},
        // At the left edge over the panel: above it, in the gap under the status, when that is nearer...
        {{-888, 0}, {-888, 182}},
        // ...and beside it when that is nearer; below it lies outside the root.
        {{-888, -250}, {-480, -250}},
        // Over the mini map at the right edge: under it.
        {{888, 300}, {888, 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClearOfBlocks(c.placed, root, self, blocks), c.cleared) << c.placed.x << ", " << c.placed.y;
    // With no clear place in the root, or a root smaller than the pointer, it stays where the edges put it.
    const Rect everything = Rect::MinMax({-960, -390}, {960, 390});
    EXPECT_EQ(ClearOfBlocks({-888, 0}, root, self, std::vector<Rect>{everything}), Vector2(-888, 0));
    EXPECT_EQ(ClearOfBlocks({15, 15}, {10, 10}, {20, 20}, blocks), Vector2(15, 15));
}

TEST_F(JumpPointerTest, TheGuideLineDrawsADotAPointAndAClearDrawsNone) {
    const Ref<SceneObject> object = SceneObject::Create("Guide", mCanvas->Transform());
    object->AddComponent<RectTransform>();
    const Ref<GuidePathLine> guide = object->AddComponent<GuidePathLine>();
    guide->Clear();
    EXPECT_FALSE(guide->pathLine);
    guide->DrawnPath({{0, 0}, {10, 0}});
    ASSERT_TRUE(guide->pathLine);
    guide->DrawnPath({{1, 1}, {2, 2}, {3, 3}});
    guide->AddPoint({4, 4});
    EXPECT_EQ(guide->pathLine->Points().Count(), 4);
    guide->pathLine->RefreshGeometry(1);
    EXPECT_EQ(guide->pathLine->Geometry().vertices.Count(), 16);
    guide->Clear();
    guide->pathLine->RefreshGeometry(1);
    EXPECT_EQ(guide->pathLine->Geometry().vertices.Count(), 0);
}

}  // namespace
}  // namespace kage
