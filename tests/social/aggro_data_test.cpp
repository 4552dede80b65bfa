// Each damage row's threat on the NPC that the local player has locked, and the mark of the player it attacks.
#include "combat/buff_fixture.h"
#include "config/world/npc_data.h"
#include "net/model/custom_header.h"
#include "social/aggro_data_provider.h"
#include "support/game/recording_sender.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using Aggro = AggroDataProvider;

// Puts the local player, an NPC and four other players into the unit map and locks the NPC, so a
// test starts with the target in place and has to add the threat list and the victim itself.
class AggroData_ : public BuffTest {
protected:
    AggroData_() {
        for (const Ref<IUnitObject>& unit : {Ref<IUnitObject>(mRole), Ref<IUnitObject>(mNpc), Ref<IUnitObject>(mA),
                                             Ref<IUnitObject>(mB), Ref<IUnitObject>(mRival)}) {
            // UnitObjects() hands out a const map, so the cast is what lets the fixture add units
            // by their ident.
            const_cast<Map<ObjID, Ref<IUnitObject>>&>(mUnits->UnitObjects())[unit->Ident] = unit;
        }
        mA->Name = "A";
        mB->Name = "B";
        // Another unit of the same name as A, further down the threat list.
        mTwin->Name = "A";
        const_cast<Map<ObjID, Ref<IUnitObject>>&>(mUnits->UnitObjects())[mTwin->Ident] = mTwin;
        mRival->Name = "Rival";
        Lock(mNpc);
    }
    // The lock is held as an object and as an ident, and the two must agree; a null target clears
    // both.
    void Lock(const Ref<IUnitObject>& target) {
        mRole->mLockTarget = target;
        mRole->mLockTargetIdent = target ? target->Ident : ObjID::zero;
    }
    // The unit being attacked is read from the attacker's LastObject property. A null victim
    // writes the zero ident, meaning nobody.
    void Attacking(const Ref<IUnitObject>& target, const Ref<IUnitObject>& victim) {
        Var value;
        value.SetObject(victim ? victim->Ident : ObjID::zero);
        target->DataObject->UpdateProperty("LastObject", value);
    }
    // Builds the server's message by hand: four leading values, then three for each player. Slot 0
    // holds how many values follow it, so it is filled in last: three players make 4 + 9 = 13
    // values and a count of 12.
    void Hate(const Ref<IUnitObject>& boss, std::initializer_list<std::pair<ObjID, int64_t>> entries) {
        VarList message = VarList::Of(0, CustomHeader::SERVER_CSTOMMSG_NPC_HATE, boss->Ident, 0);
        for (const auto& [player, aggro] : entries) message.Add(player, aggro, 0);
        message.SetInt(0, message.GetCount() - 1);
        mRole->BuffComponent->on_update_hateData(message);
    }
    // The threat of -1 and the lit mark are start values that no expected result contains
    // together, so a row that was passed over would show up.
    static Shared<DamageItem> Row(std::string name, int64_t damage) {
        auto row = MakeShared<DamageItem>();
        row->name = std::move(name);
        row->damage = damage;
        row->aggro = -1;
        row->effect = true;
        return row;
    }
    static std::vector<std::tuple<std::string, int64_t, bool>> Rows(const List<Shared<DamageItem>>& rows) {
        std::vector<std::tuple<std::string, int64_t, bool>> seen;
        for (const Shared<DamageItem>& row : rows) seen.emplace_back(row->name, row->aggro, row->effect);
        return seen;
    }

    const Ref<RoleObject> mRole = BuffUnit<RoleObject>("Role", {1, 1});
    const Ref<NpcObject> mNpc = Unit<NpcObject>("Npc", {2, 1});
    const Ref<PlayerObject> mA = Unit<PlayerObject>("A", {3, 1});
    const Ref<PlayerObject> mB = Unit<PlayerObject>("B", {4, 1});
    const Ref<PlayerObject> mTwin = Unit<PlayerObject>("Twin", {5, 1});
    const Ref<PlayerObject> mRival = Unit<PlayerObject>("Rival", {6, 1});
    const Shared<RecordingSender> mSender = RecordingSender::Install();
};

TEST_F(AggroData_, EachRowTakesItsThreatAndTheMarkFollowsTheNpcsVictim) {
    // The twin comes after A with a threat of 5, so a lookup that took the last entry of a name
    // would give 5 instead of 70.
    Hate(mNpc, {{mB->Ident, 40}, {mA->Ident, 70}, {mTwin->Ident, 5}});
    Attacking(mNpc, mB);
    const auto rows = MakeShared<List<Shared<DamageItem>>>(
        List<Shared<DamageItem>>{Row("A", 10), Row("B", 30), Row("A", 20), Row("Nobody", 5)});
    // The same list comes back, changed in place. With false the rows keep their order.
    EXPECT_EQ(Aggro::AttachAggro2Damage(rows, false), rows);
    // Namesakes share the first entry of that name.
    EXPECT_EQ(Rows(*rows), (std::vector<std::tuple<std::string, int64_t, bool>>{
                               {"A", 70, false}, {"B", 40, true}, {"A", 70, false}, {"Nobody", 0, false}}));
    Attacking(mNpc, mA);
    // With true the rows are also sorted by damage: 30, 20, 10, 5. The mark moves from B to both
    // rows named A, since rows are matched by name.
    Aggro::AttachAggro2Damage(rows, true);
    EXPECT_EQ(Rows(*rows), (std::vector<std::tuple<std::string, int64_t, bool>>{
                               {"B", 40, false}, {"A", 70, true}, {"A", 70, true}, {"Nobody", 0, false}}));
    EXPECT_EQ(Aggro::GetHateValue("B"), 40);
    EXPECT_EQ(Aggro::GetHateValue(""), 0);
    EXPECT_FALSE(Aggro::AttachAggro2Damage(nullptr, true));
}

TEST_F(AggroData_, WithoutALockedLivingNpcOrItsVictimNoRowHasThreat) {
    Hate(mNpc, {{mA->Ident, 70}});
    // The rival gets a threat list and a victim as well, so when it is locked below, being a
    // player is what rules it out.
    Hate(mRival, {{mA->Ident, 70}});
    Attacking(mNpc, mA);
    Attacking(mRival, mA);
    const auto rows = MakeShared<List<Shared<DamageItem>>>(List<Shared<DamageItem>>{Row("A", 1)});
    // Attaches again on each call, so it shows the state of that moment. The row must be reset to
    // 0 and unmarked, not left with its earlier values.
    const auto none = [&] {
        Aggro::AttachAggro2Damage(rows, false);
        return (*rows)[0]->aggro == 0 && !(*rows)[0]->effect && !Aggro::GetAggroAndEffVis("A");
    };
    // Proves that the set-up does give a threat; without this the checks below could pass for the
    // wrong reason.
    ASSERT_TRUE(Aggro::GetAggroAndEffVis("A"));
    Attacking(mNpc, nullptr);
    EXPECT_TRUE(none()) << "the NPC attacks nobody in view";
    // One condition is broken at a time, so the victim is restored before the lock changes, and
    // the NPC is locked again before the player dies.
    Attacking(mNpc, mA);
    Lock(mRival);
    EXPECT_TRUE(none()) << "a player locked";
    Lock(nullptr);
    EXPECT_TRUE(none()) << "nothing locked";
    Lock(mNpc);
    mRole->DataObject->UpdateProperty("Dead", Var(VarType::Int, 1));
    EXPECT_TRUE(none()) << "the local player is dead";
    mRole->DataObject->UpdateProperty("Dead", Var(VarType::Int, 0));
    EXPECT_FALSE(none());
    // Comes last because the local player is not put back.
    mUnits->mRoleObject = nullptr;
    EXPECT_TRUE(none()) << "no local player";
}

// While no threat list has come, one list of rows asks the server once, not once a row.
TEST_F(AggroData_, OneListAsksForTheThreatListOnce) {
    Attacking(mNpc, mA);
    // Four rows, one of them nameless, must still cause a single request.
    const auto rows = MakeShared<List<Shared<DamageItem>>>(
        List<Shared<DamageItem>>{Row("", 1), Row("A", 1), Row("B", 1), Row("Rival", 1)});
    Aggro::AttachAggro2Damage(rows, false);
    EXPECT_EQ(mSender->TakeHex().size(), 1u);
    // An unanswered request does not silence the next pass: it asks once more. After the list
    // arrives no further request is sent.
    Aggro::AttachAggro2Damage(rows, false);
    EXPECT_EQ(mSender->TakeHex().size(), 1u);
    Hate(mNpc, {{mA->Ident, 3}});
    Aggro::AttachAggro2Damage(rows, false);
    EXPECT_TRUE(mSender->TakeHex().empty());
    EXPECT_EQ((*rows)[1]->aggro, 3);
}

TEST_F(AggroData_, SortingPutsTheMostDamageFirst) {
    // The cases cover an empty list, a single row, ties and lists already in order.
    const struct {
        std::vector<int64_t> damage;
        std::vector<int64_t> sorted;
    } cases[] = {{{}, {}}, {{5}, {5}}, {{1, 3, 2}, {3, 2, 1}}, {{9, 7, 7, 1}, {9, 7, 7, 1}}, {{2, 2, 8}, {8, 2, 2}}};
    for (const auto& c : cases) {
        List<Shared<DamageItem>> rows;
        for (size_t i = 0; i < c.damage.size(); ++i) rows.Add(Row(std::to_string(i), c.damage[i]));
        const List<Shared<DamageItem>> before = rows;
        Aggro::ListSort(rows);
        std::vector<int64_t> seen;
        for (const Shared<DamageItem>& row : rows) seen.push_back(row->damage);
        EXPECT_EQ(seen, c.sorted);
        if (c.damage == c.sorted) {
            // Compares the rows themselves and not their damage, so two rows of 7 that changed
            // places would be noticed.
            EXPECT_EQ(rows, before) << "an ordered list keeps its order";
        }
    }
}

}  // namespace
}  // namespace kage
