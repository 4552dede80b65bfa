// The pointers over the scene's jump points: one for each point, parked and taken again rather than made anew.
#include "screens/main/jump_location_pointer_panel.h"

#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "config/social/contest_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/session/net_manager.h"
#include "resources/reference_holders.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "support/game/sample_bundle.h"
#include "unit/move/jump_pointer_renderer.h"
#include "unit/move/screen_edge.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr int kScene = 10600001;

class JumpPointers : public WithCanvas<AppTest> {
protected:
    JumpPointers() {
        auto points = MakeShared<RowList<PlayerSnatchItem>>();
        for (int i = 0; i < 3; ++i) {
            auto point = MakeShared<PlayerSnatchItem>();
            point->Index = static_cast<uint8_t>(i);
            point->Position = {static_cast<float>(i), 0, 0};
            points->Add(point);
        }
        auto group = MakeShared<PlayerSnatchScene>();
        group->Group = {kScene};
        group->Level = 20;
        group->Points = points;
        PlayerSnatch::mPlayerSnatchs.Set(1, group);
        PlayerSnatch::mInited = true;

        mNet->GameClient = MakeShared<GameClient>();
        mNet->GameClient->CreateScene();
        Var id;
        id.SetInt(kScene);
        mNet->GameClient->GetCurrentScene()->UpdateProperty("ID", id);
        mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
        mUnits->mRoleObject = mRole;

        mRoot = SceneObject::Create("JumpLocationPointerPanel", mCanvas->Transform());
        mRoot->AddComponent<RectTransform>();
        const Ref<SceneObject> layer = SceneObject::Create("LingdangPointer", mRoot->Transform());
        layer->AddComponent<RectTransform>();
        const Ref<SceneObject> marker = SceneObject::CreateDormant("Pointer");
        marker->AddComponent<RectTransform>();
        layer->AddComponent<PrefabsCollector>()->prefabs.Add(marker);
        mPanel = mRoot->AddComponent<JumpLocationPointerPanel>();
        mPanel->ViewObject = mRoot;
        mPanel->ViewTransform = mRoot->Transform();
        mPanel->OnStart({});
    }
    ~JumpPointers() override {
        PlayerSnatch::mPlayerSnatchs.Clear();
        PlayerSnatch::mInited = false;
    }

    Ref<NetManager> mNet = mLaunch->AddComponent<NetManager>();
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole;
    Ref<SceneObject> mRoot;
    Ref<JumpLocationPointerPanel> mPanel;
};

TEST_F(JumpPointers, EachShowListsOnePointerAPointAndReusesTheParkedOnes) {
    mRole->Level = 25;
    mPanel->OnShow();
    ASSERT_EQ(mPanel->mJumpRenderer.Count(), 3);
    EXPECT_FALSE(mPanel->mStopUpdate);
    const List<Ref<JumpPointerRenderer>> first = mPanel->mJumpRenderer;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i]->mItem->Index, i);
        EXPECT_EQ(first[i]->mRoot, mPanel->mRectRoot);
        EXPECT_EQ(first[i]->Transform()->LocalPosition(), (Vector3{-9999, -9999, 0}));
    }

    // A reconnect parks them all; the next show takes them again, and lists each once.
    mEvents->DispatchEvent(ClientEventDefine::Reconnect);
    for (const Ref<JumpPointerRenderer>& marker : first) {
        EXPECT_FALSE(marker->Object()->ActiveSelf());
        EXPECT_EQ(marker->Object()->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{-9999, -9999}));
    }
    mPanel->OnShow();
    EXPECT_EQ(mPanel->mJumpRenderer.Count(), 3);
    EXPECT_EQ(mPanel->mCacheRenderers.Count(), 0);
    for (const Ref<JumpPointerRenderer>& marker : mPanel->mJumpRenderer) EXPECT_TRUE(first.Contains(marker));

    // So does a hide and a show.
    mPanel->OnHide();
    mPanel->OnShow();
    EXPECT_EQ(mPanel->mJumpRenderer.Count(), 3);
    EXPECT_EQ(mPanel->mRectRoot->Transform()->ChildCount(), 3);

    // Parking twice is once.
    mPanel->AddtoCache(first[0]);
    mPanel->AddtoCache(first[0]);
    EXPECT_EQ(mPanel->mCacheRenderers.Count(), 1);
}

TEST_F(JumpPointers, APlayerBelowEveryGroupGetsNoPointers) {
    mRole->Level = 19;
    mPanel->OnShow();
    EXPECT_TRUE(mPanel->mJumpRenderer.IsEmpty());
    EXPECT_TRUE(mPanel->mStopUpdate);
}

// The sample's pointer layer on a screen of 1920 x 1080: a jump point on the open ground low on the screen, between
// the chat box and the combat buttons and lower than their tops, has its pointer on it, held inside the layer by the
// pointer's own size. A layer that left out the screen's bottom band stood such a pointer at the band's top, in the
// air over the ground where the leap lands.
TEST_F(JumpPointers, ThePointerOfAPointOnTheGroundLowOnTheScreenStandsOnIt) {
    SampleBundle bundle;
    for (const char* file : {"Prefab/UI/JumpLocationPointerPanel.prefab", "Textures/Disc.png", "Sound/ui/Click.wav"}) {
        ASSERT_TRUE(bundle.AddFromSample(file)) << file;
    }
    const Ref<SceneObject> panel = bundle.Instantiate("Prefab/UI/JumpLocationPointerPanel.prefab");
    ASSERT_TRUE(panel);
    const Ref<RectTransform> screen = Add<RectTransform>({0, 0, 1920, 1080}, nullptr, "Screen");
    panel->Transform()->SetParent(screen->Transform(), false);
    Step();
    const Ref<RectTransform> layer = RectTransform::Of(panel->Transform()->Find("LingdangPointer"));
    const Ref<RectTransform> pointer = RectTransform::Of(panel->Transform()->Find("LingdangPointer/Pointer"));
    ASSERT_TRUE(layer && pointer);
    const Rect whole = screen->LocalRect();
    for (const Vector2 ground : {Vector2{1100, 250}, Vector2{960, 160}, Vector2{1200, 120}}) {
        const Vector3 onScreen{whole.x + ground.x, whole.y + ground.y, 0};
        const Vector3 local = layer->InverseTransformPoint(screen->TransformPoint(onScreen));
        const Rect area = layer->LocalRect();
        // The layer's own space is about its pivot, the middle, as a pointer's place in it is.
        const Vector2 about{local.x - (area.x + area.width / 2), local.y - (area.y + area.height / 2)};
        const Vector2 placed = ClampToEdges(about, area.Size(), pointer->Size(), false);
        EXPECT_NEAR(placed.x, about.x, 0.5f) << ground.x << ", " << ground.y;
        EXPECT_NEAR(placed.y, about.y, 0.5f) << ground.x << ", " << ground.y << ": lifted off the ground";
    }
}

}  // namespace
}  // namespace kage
