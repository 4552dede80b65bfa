/*
 * Runs a Lua script against a unit to check that its grouped fields can be read and written
 * directly on the unit, with changes passing in both directions.
 */
#include <gtest/gtest.h>

#include "script/lua_environment.h"
#include "support/engine/engine_test.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

class UnitScriptView : public EngineTest {
protected:
    UnitScriptView() { mLua.Globals().Set("unit", mUnit); }

    // Declared before mLua, so the Lua state is destroyed first, while the unit its global refers
    // to still exists.
    const Ref<IUnitObject> mUnit = Spawn<IUnitObject>("Holder");
    LuaEnvironment mLua;
};

// Scripts read and write a unit's grouped fields as members of the unit itself.
TEST_F(UnitScriptView, SeesGroupedFieldsAsItsOwn) {
    mUnit->Level = 12;
    mUnit->ModelId = "10010002";
    // Limits such as 0.69 lie just below the defaults, because a float widened to Lua's double
    // need not equal the decimal literal.
    mLua.Run(R"(
        assert(unit.Level == 12 and unit.ModelId == '10010002')
        assert(unit.MoveAni == 'Run' and unit.SelfVisible and unit.CanMoveHeight > 0.69)
        assert(unit.mDefaultLookAtPos.y > 1.19 and unit.ChangeResourceScale.x == 1)
        assert(unit.interactiveBubble == 0 and unit.RotateLerpValue > 0.29)
        unit.PKModel = 3
        unit.Name = 'Kaito'
        unit.IsMoving = true)");
    EXPECT_EQ(mUnit->PKModel, 3);
    EXPECT_EQ(mUnit->Name, "Kaito");
    EXPECT_TRUE(mUnit->IsMoving());
}

}  // namespace
}  // namespace kage
