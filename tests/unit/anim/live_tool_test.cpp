/*
 * Drives LiveComponent against a small hierarchy, a unit holding a model that holds a hand point,
 * and checks which tool ends up in the hand. The fixture replaces the resource manager with one
 * that answers inside the load call, so a tool can be asserted right after it is asked for. The
 * shelf's request list tells a tool that was kept from one that was loaded again.
 */
#include <gmock/gmock.h>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "support/game/app_test.h"
#include "unit/anim/live_component.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

// Serves a tool template for every path, at once, as the synchronous load does.
class ToolShelf : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete complete, Any user, std::string_view, bool, bool) override {
        requests.Add(std::string(path));
        const Ref<SceneObject> tool = SceneObject::CreateDormant(std::string(path));
        complete(Any(tool), user);
    }
    List<std::string> requests;
};

class LiveTool : public AppTest {
protected:
    LiveTool() { IResManager::SetInstance(mShelf); }
    ~LiveTool() override { IResManager::SetInstance(nullptr); }

    // The hierarchy is the same for both kinds of unit, so the unit's class alone decides whether
    // Init finds a hand.
    template <class Kind>
    Ref<LiveComponent> Hand() {
        const Ref<Kind> unit = SceneObject::Create("Holder")->AddComponent<Kind>();
        const Ref<SceneObject> model = SceneObject::Create("Model", unit->Object()->Transform());
        SceneObject::Create(std::string(LiveComponent::kHand), model->Transform());
        const Ref<LiveComponent> live = model->AddComponent<LiveComponent>();
        live->Init();
        return live;
    }

    // Members are initialized before the constructor body runs, so the shelf already exists when
    // it is made the instance.
    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<ToolShelf> mShelf = mLaunch->AddComponent<ToolShelf>();
};

TEST_F(LiveTool, AToolGoesIntoAPlayersHandOnceAndLeavesOnStopOrTheClipEvent) {
    const Ref<LiveComponent> live = Hand<PlayerObject>();
    // The stop name loads nothing, yet the hand point is already known from Init.
    live->OnCreateLiveTool(std::string(LiveComponent::kStopGather));
    EXPECT_FALSE(live->mGoLiveTool);
    ASSERT_TRUE(live->mLiveToolTrans);
    live->OnCreateLiveTool("CT");
    ASSERT_EQ(mShelf->requests.Count(), 1);
    const Ref<SceneObject> tool = live->mGoLiveTool;
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->Transform()->Parent(), live->mLiveToolTrans);
    EXPECT_EQ(tool->Transform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_NEAR(tool->Transform()->LocalEulerAngles().x, 90, 1e-3f);
    live->OnCreateLiveTool("CT");
    live->OnCreateLiveTool("YUGAN");
    EXPECT_EQ(live->mGoLiveTool, tool) << "the held tool stays, whatever is asked";
    EXPECT_EQ(mShelf->requests.Count(), 1);
    EXPECT_EQ(mShelf->requests[0], ResourcesDefine::mCharacterLiveToolPath + "CT");

    live->ClearActionToIdle();
    EXPECT_FALSE(live->mGoLiveTool);
    // The component drops its reference at once, but the object itself is gone only after a frame
    // has run.
    Step();
    EXPECT_FALSE(tool);
    live->OnCreateLiveTool("YUGAN");
    EXPECT_TRUE(live->mGoLiveTool);
    live->OnCreateLiveTool("");
    EXPECT_FALSE(live->mGoLiveTool);
}

TEST_F(LiveTool, OnlyAPlayersModelHasAHand) {
    const Ref<LiveComponent> live = Hand<NpcObject>();
    EXPECT_FALSE(live->mLiveToolTrans);
    live->OnCreateLiveTool("CT");
    EXPECT_FALSE(live->mGoLiveTool);
}

}  // namespace
}  // namespace kage
