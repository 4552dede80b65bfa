// The world war on the units: another player's plate by its camp against the local player's, and a trap that only
// its own camp sees unless the server makes it visible to all.
#include "engine/core/layers.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

class WorldWarLooks : public HeldModelTest {
protected:
    WorldWarLooks() {
        ArriveOwn();
        mOther = Bring(Id(100), UnitObjectManager::UnitObjectType_Player, "");
        mTrap = Bring(Id(101), UnitObjectManager::UnitObjectType_Npc, "FunctionNpc");
        mModels->DeliverAll();
        Tick();
        mRole = mUnits->FindUnitObject(kOwn);
    }
    static void SetInt(const Ref<IUnitObject>& unit, std::string_view name, int value) {
        Set(*unit->DataObject, name, Var(VarType::Int, value));
    }

    Ref<IUnitObject> mRole, mOther, mTrap;
};

TEST_F(WorldWarLooks, AnotherPlayerOfTheLocalPlayersCampGetsTheTeamLookAndOfAnotherTheEnemyLook) {
    ASSERT_TRUE(mRole && mOther && mOther->HudComponent);
    mRole->mWorldWarCamp = 2;
    const struct {
        int camp;
        HUDManager::HUDType look;
    } steps[] = {
        {3, HUDManager::ENEMY_PLAYER},
        // Joining the local player's camp clears the enemy look that the player showed.
        {2, HUDManager::TEAM_PLAYER},
        {3, HUDManager::ENEMY_PLAYER},
    };
    for (const auto& step : steps) {
        SetInt(mOther, "WorldWarCamp", step.camp);
        mOther->OnWorldWarCampChange(mOther->DataObject);
        EXPECT_EQ(mOther->mWorldWarCamp, step.camp);
        EXPECT_EQ(mOther->HudComponent->Type(), step.look) << step.camp;
    }
}

TEST_F(WorldWarLooks, ATrapShowsToItsOwnCampOrToAllWhenMadeVisible) {
    ASSERT_TRUE(mRole && mTrap && mTrap->ModelObject);
    mRole->mWorldWarCamp = 1;
    const struct {
        int camp;
        int visual;
        bool shown;
    } cases[] = {{1, 0, true}, {2, 0, false}, {2, 1, true}, {2, 0, false}};
    for (const auto& c : cases) {
        mTrap->mWorldWarCamp = c.camp;
        SetInt(mTrap, "WorldWarTrapVisual", c.visual);
        mTrap->OnWorldWarTrapVisual(mTrap->DataObject);
        EXPECT_EQ(mTrap->ModelObject->Layer(), c.shown ? Layers::kNpc : Layers::kInvisible) << c.camp << c.visual;
        if (mTrap->HudComponent) {
            EXPECT_EQ(mTrap->HudComponent->Object()->ActiveSelf(), c.shown) << c.camp << c.visual;
        }
    }
}

}  // namespace
}  // namespace kage
