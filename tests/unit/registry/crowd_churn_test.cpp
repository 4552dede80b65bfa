#include "ui/hud/hud_manager.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using Units = UnitObjectManager;

// Ten thousand others come and go, a few hundred at a time, while the player stands among them.
TEST_F(RegistryTest, TenThousandUnitsComingAndGoingLeaveNothingBehind) {
    ArriveOwn();
    const int bindingsBefore = BindPropManager::BoundCount();
    int told = 0;
    mUnits->AddAddOrRemoveObjCall([&told](Ref<IUnitObject>, bool added) { told += added ? 1 : -1; });
    constexpr uint32_t kWave = 250;
    for (uint32_t first = 2; first < 10'002; first += kWave) {
        for (uint32_t n = first; n < first + kWave; ++n) {
            const bool npc = n % 2 == 0;
            Object(Id(n), npc ? Units::UnitObjectType_Npc : Units::UnitObjectType_Player, npc ? "FunctionNpc" : "");
            Arrive(Id(n));
            if (!npc) mUnits->AddObj(Id(n));
        }
        ASSERT_EQ(mUnits->UnitObjects().Count(), static_cast<int>(kWave) + 1) << first;
        Tick();
        for (uint32_t n = first; n < first + kWave; ++n) Leave(Id(n));
        Tick();
    }
    EXPECT_EQ(told, 0);
    EXPECT_EQ(mUnits->UnitObjects().Count(), 1);
    EXPECT_TRUE(mUnits->QueuedObjects().IsEmpty());
    EXPECT_EQ(HoldersInUse(), 1);
    EXPECT_EQ(BindPropManager::BoundCount(), bindingsBefore);
}

}  // namespace
}  // namespace kage
