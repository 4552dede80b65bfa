// What a player or an NPC holds in shared managers, given back at its teardown.
#include "config/world/npc_data.h"
#include "net/transport/var.h"
#include "ui/hud/hud_fixture.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

class TeardownFaults : public HudTest {
protected:
    ~TeardownFaults() override {
        DynamicWalkableManager::Instance()->Clear();
        NpcData::mNpcDic.Clear();
    }

    template <class Kind>
    Ref<Kind> Bound(float ahead) {
        const Ref<SceneTransform> holder = Owner(ahead);
        const Ref<Kind> unit = holder->Object()->template AddComponent<Kind>();
        unit->SetTransform(holder);
        unit->DataObject = MakeShared<GameSceneObj>();
        unit->Ident = ObjID(7, 1);
        return unit;
    }

    // A combat NPC whose row makes it hold the cells around it.
    Ref<NpcObject> CollidingNpc(float ahead) {
        auto row = MakeShared<NpcItem>();
        row->ID = 5002;
        row->CollideRadius = 1;
        row->IsCollide = true;
        NpcData::mNpcDic.Set(5002, row);
        const Ref<NpcObject> npc = Bound<NpcObject>(ahead);
        npc->SetScript("NormalNpc");
        npc->SetConfigId(5002);
        npc->CreateObject();
        return npc;
    }

    static bool Blocked(Vector3 where) { return !DynamicWalkableManager::Instance()->IsValidForDynamicWalk(where); }
};

// The cells lag a tick behind the unit: after a move the cells it left are still held in the last list.
TEST_F(TeardownFaults, AUnitThatMovedFreesTheCellsOfBothItsLastTicks) {
    const auto walkAndGo = [](IUnitObject& unit, auto& kind) {
        const Vector3 from = unit.Position();
        const Vector3 to = from + Vector3{6, 0, 0};
        kind.OnUpdate();
        unit.Transform()->SetPosition(to);
        kind.OnUpdate();
        EXPECT_TRUE(Blocked(from)) << "released a tick late";
        EXPECT_TRUE(Blocked(to));
        kind.DestroyObject();
        EXPECT_FALSE(Blocked(from));
        EXPECT_FALSE(Blocked(to));
    };
    {
        SCOPED_TRACE("player");
        const Ref<PlayerObject> player = Bound<PlayerObject>(5);
        player->CreateObject();
        ASSERT_TRUE(player->IsComputeCollision && player->mCurrentGrids && player->mLastGrids);
        walkAndGo(*player, *player);
    }
    DynamicWalkableManager::Instance()->Clear();
    {
        SCOPED_TRACE("npc");
        const Ref<NpcObject> npc = CollidingNpc(15);
        ASSERT_TRUE(npc->IsComputeCollision && npc->mCurrentGrids && npc->mLastGrids);
        walkAndGo(*npc, *npc);
    }
}

// Without a frame end the torn-down unit stays alive, so a listener left behind would still be counted and called.
TEST_F(TeardownFaults, APlayersTargetListenersGoWithIt) {
    const int lock = mEvents->ListenerCount(ClientEventDefine::MainPanel_LockTarget);
    const int hide = mEvents->ListenerCount(ClientEventDefine::HidePlayerTargetEffect);
    const Ref<PlayerObject> player = Bound<PlayerObject>(5);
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
