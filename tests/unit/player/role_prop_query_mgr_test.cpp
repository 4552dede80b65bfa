/*
 * Checks the static getters that read the local player's properties by name. Tests store values
 * with SetProperty and read them back through the getters, which give an empty value of their type
 * when there is no player, no data object or a value of another type.
 */
#include "net/model/role_prop_query_mgr.h"

#include "unit/player/player_fixture.h"

namespace kage {
namespace {

using RolePropQueryMgrTest = LocalPlayerTest;

Var ObjectVar(ObjID id) {
    Var value;
    value.SetObject(id);
    return value;
}

// Level is stored as 9, so reading 0 proves the getter did not reach it. The first pass has no
// unit, the second a unit whose data object is null.
TEST_F(RolePropQueryMgrTest, WithoutAPlayerOrItsObjectEveryKindReadsAsNothing) {
    SetProperty("Level", Var(VarType::Int, 9));
    for (const bool withUnit : {false, true}) {
        if (withUnit) GivePlayerAUnit()->DataObject = nullptr;
        EXPECT_EQ(RolePropQueryMgr::Level(), 0);
        EXPECT_EQ(RolePropQueryMgr::RGuid(), 0);
        EXPECT_EQ(RolePropQueryMgr::MoveSpeed(), 0.0f);
        EXPECT_EQ(RolePropQueryMgr::Name(), "");
        EXPECT_EQ(RolePropQueryMgr::SitDownObj(), ObjID::zero);
    }
}

TEST_F(RolePropQueryMgrTest, EachGetterReadsItsOwnSpellingAsItIsNow) {
    GivePlayerAUnit();
    // Property names are case-sensitive: the getter must return 31 from the lower-case name, not
    // 99.
    SetProperty("clothing", Var(VarType::Int, 31));
    SetProperty("Clothing", Var(VarType::Int, 99));
    SetProperty("DailyKillNpcExp", Var(VarType::Int, -5));
    // Bit 40 does not fit in 32 bits, so a getter that narrowed the value would lose it.
    SetProperty("TeamFollowRGUID", Var(VarType::Int64, int64_t{1} << 40));
    SetProperty("LSEndTime", Var(VarType::Int64, int64_t{77}));
    SetProperty("RunSpeed", Var(VarType::Float, 6.5f));
    SetProperty("tailor", Var(VarType::String, std::string("1,2")));
    SetProperty("CarryObject", ObjectVar(ObjID{5, 6}));
    SetProperty("HandleType", Var(VarType::Int, 2));

    EXPECT_EQ(RolePropQueryMgr::Clothing(), 31);
    EXPECT_EQ(RolePropQueryMgr::DailyKillNpcExp(), -5);
    EXPECT_EQ(RolePropQueryMgr::Follow(), int64_t{1} << 40);
    EXPECT_EQ(RolePropQueryMgr::FollowRGUID(), RolePropQueryMgr::Follow());
    EXPECT_EQ(RolePropQueryMgr::SpecialShopEndTime(), 77);
    EXPECT_EQ(RolePropQueryMgr::LSEndTime(), 77);
    EXPECT_EQ(RolePropQueryMgr::RunSpeed(), 6.5f);
    EXPECT_EQ(RolePropQueryMgr::Tailor(), "1,2");
    EXPECT_EQ(RolePropQueryMgr::CarryState(), (ObjID{5, 6}));
    EXPECT_EQ(RolePropQueryMgr::Handtype(), 2);

    // A second read sees the new value, which rules out a cached one.
    SetProperty("clothing", Var(VarType::Int, 32));
    EXPECT_EQ(RolePropQueryMgr::Clothing(), 32);
}

TEST_F(RolePropQueryMgrTest, AGetterOfAnotherTypeLogsEachRead) {
    GivePlayerAUnit();
    // An int under a string getter reads as empty, and the error is logged at both reads, not just
    // the first.
    SetProperty("Name", Var(VarType::Int, 3));
    EXPECT_EQ(RolePropQueryMgr::Name(), "");
    EXPECT_EQ(RolePropQueryMgr::Name(), "");
    EXPECT_EQ(mLog.Errors().size(), 2u);
}

}  // namespace
}  // namespace kage
