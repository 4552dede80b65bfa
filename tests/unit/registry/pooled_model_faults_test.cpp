// A model from the pool is set up inside CreateObject, before the unit is registered and before its kind's own later
// steps; a unit made so must end as one whose model was loaded afterwards.
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

using Units = UnitObjectManager;

// What a unit is once its model is set up.
struct Outcome {
    // Nine flags come first and three numbers after them; Of fills them by position, so a field
    // moved among others of its type would still compile but hold another's value.
    bool registered, modelled, player, npc, will, collides, cells, mover, animator;
    // Layer and plate are -1 when the unit has no model or no plate. Bindings is the growth since
    // an earlier count, which lets two units made at different times compare as equal.
    int layer, plate, bindings;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "registered " << o.registered << " modelled " << o.modelled << " player " << o.player << " npc "
               << o.npc << " will " << o.will << " collides " << o.collides << " cells " << o.cells << " mover "
               << o.mover << " animator " << o.animator << " layer " << o.layer << " plate " << o.plate << " bindings "
               << o.bindings;
}

class PooledModelFaults : public HeldModelTest {
protected:
    // Players and NPCs are asked through their own classes, hence the casts. A unit of neither
    // kind counts as holding no cells.
    static bool HoldsCells(const Ref<IUnitObject>& unit) {
        if (const Ref<PlayerObject> player = unit.As<PlayerObject>()) return static_cast<bool>(player->mCurrentGrids);
        if (const Ref<NpcObject> npc = unit.As<NpcObject>()) return static_cast<bool>(npc->mCurrentGrids);
        return false;
    }

    // The caller must read bindingsBefore ahead of Bring, or the unit's own bindings would be
    // missing from the difference.
    Outcome Of(const Ref<IUnitObject>& unit, int bindingsBefore) const {
        // Registered means that the registry returns this very object for its id, not merely some
        // unit.
        return {mUnits->FindUnitObject(unit->Ident) == unit,
                static_cast<bool>(unit->ModelObject),
                unit->IsPlayer,
                unit->IsNpc,
                unit->mShowWill,
                unit->IsComputeCollision,
                HoldsCells(unit),
                static_cast<bool>(unit->MoveComponent),
                static_cast<bool>(unit->AnimatorComponent),
                unit->ModelObject ? unit->ModelObject->Layer() : -1,
                unit->HudComponent ? static_cast<int>(unit->HudComponent->Type()) : -1,
                BindPropManager::BoundCount() - bindingsBefore};
    }
};

TEST_F(PooledModelFaults, AUnitOnAPooledModelEndsAsOneWhoseModelWasLoaded) {
    // The local player and its model are dealt with before the first count, so its bindings stay
    // out of the measured differences.
    ArriveOwn();
    mModels->DeliverAll();
    const struct {
        int type;
        std::string_view script;
    } kinds[] = {{Units::UnitObjectType_Player, ""}, {Units::UnitObjectType_Npc, "FunctionNpc"}};
    // Each kind uses up two ids: 2 and 3 for the players, 4 and 5 for the NPCs.
    uint32_t next = 2;
    for (const auto& [type, script] : kinds) {
        SCOPED_TRACE(type);
        int before = BindPropManager::BoundCount();
        const Ref<IUnitObject> loaded = Bring(Id(next), type, script);
        ASSERT_TRUE(loaded);
        ASSERT_FALSE(loaded->ModelObject) << "the load is still out";
        mModels->DeliverAll();
        const Outcome wanted = Of(loaded, before);
        EXPECT_TRUE(wanted.modelled && wanted.registered && wanted.plate >= 0) << wanted;
        // The name is the key under which the pool is asked later, and it must be read while the
        // unit still has its model.
        const std::string path = loaded->ModelObject->Name();
        Leave(Id(next++));
        Tick();
        ASSERT_TRUE(mPool->InPool(path));

        // The count is taken afresh because the first unit has come and gone since the last one.
        before = BindPropManager::BoundCount();
        const Ref<IUnitObject> pooled = Bring(Id(next++), type, script);
        ASSERT_TRUE(pooled);
        EXPECT_TRUE(pooled->ModelObject) << "the pool serves it within the add";
        EXPECT_EQ(Of(pooled, before), wanted);
        Tick();
        // The second comparison comes a frame later, so a step that the next update repeats or
        // undoes would show up too.
        EXPECT_EQ(Of(pooled, before), wanted);
    }
}

}  // namespace
}  // namespace kage
