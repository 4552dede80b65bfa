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
#include "unit/move/jump_pointer_renderer.h"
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

}  // namespace
}  // namespace kage
