// What another player holds in shared managers, given back at its teardown.
#include "ui/hud/hud_fixture.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

class TeardownFaults : public HudTest {
protected:
    ~TeardownFaults() override { DynamicWalkableManager::Instance()->Clear(); }

    Ref<PlayerObject> Player() {
        const Ref<SceneTransform> holder = Owner(5);
        const Ref<PlayerObject> unit = holder->Object()->AddComponent<PlayerObject>();
        unit->SetTransform(holder);
        unit->DataObject = MakeShared<GameSceneObj>();
        unit->Ident = ObjID(7, 1);
        return unit;
    }

    static bool Blocked(Vector3 where) { return !DynamicWalkableManager::Instance()->IsValidForDynamicWalk(where); }
};

// The cells lag a tick behind the player: right after a move the cells it left are held only in the last list.
TEST_F(TeardownFaults, APlayerThatJustMovedFreesTheCellsOfBothItsLastTicks) {
    const Ref<PlayerObject> player = Player();
    player->CreateObject();
    ASSERT_TRUE(player->IsComputeCollision && player->mCurrentGrids && player->mLastGrids);
    const Vector3 from = player->Position();
    const Vector3 to = from + Vector3{6, 0, 0};
    player->OnUpdate();
    player->Transform()->SetPosition(to);
    player->OnUpdate();
    EXPECT_TRUE(Blocked(from)) << "released a tick late";
    EXPECT_TRUE(Blocked(to));
    player->DestroyObject();
    EXPECT_FALSE(Blocked(from));
    EXPECT_FALSE(Blocked(to));
}

// Without a frame end the torn-down unit stays alive, so a listener left behind would still be counted and called.
TEST_F(TeardownFaults, APlayersTargetListenersGoWithIt) {
    const int lock = mEvents->ListenerCount(ClientEventDefine::MainPanel_LockTarget);
    const int hide = mEvents->ListenerCount(ClientEventDefine::HidePlayerTargetEffect);
    const Ref<PlayerObject> player = Player();
    player->CreateObject();
    player->InstantiateComplete(SceneObject::Create("Model", player->Transform()));
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::MainPanel_LockTarget), lock + 1);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::HidePlayerTargetEffect), hide + 1);

    player->DestroyObject();
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::MainPanel_LockTarget), lock);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::HidePlayerTargetEffect), hide);
}

}  // namespace
}  // namespace kage
