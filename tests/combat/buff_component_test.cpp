// The buff component against the server's records: what creates, refreshes and ends buffs, what it reports, and
// what it skips.
#include "buff_fixture.h"
#include "combat/buff_kinds.h"
#include "combat/buff_screen_kinds.h"
#include "config/world/npc_data.h"
#include "engine/core/layers.h"
#include "net/model/custom_header.h"
#include "script/lua_environment.h"
#include "support/game/recording_sender.h"

namespace kage {
namespace {

using testing::ElementsAre;

// Feeds the buff component as the server would, by changing a record and calling the matching
// handler, then checks its buffs, the events raised and the log. Three units, a RoleObject, an NPC
// and another player, each carry such a component. The first group covers buffs, shields and
// scripts; the two derived fixtures reuse the units for cooldowns and for threat lists that arrive
// as custom messages. Most buff tests sync the clock first, because without it a row makes no
// buff.
class BuffComponentTest : public BuffTest {
protected:
    BuffComponentTest() {
        BuffRow(100, BuffType_0, "501");
        // Type 2 has no buff class, which the scan test needs. Type 18 in the next row is the one
        // that HasWillLock and the BuffWillLockDel event answer to.
        BuffRow(200, BuffType_2);
        BuffRow(300, BuffType_18);
    }
    const Ref<RoleObject> mRole = BuffUnit<RoleObject>("Role", {1, 1});
    const Ref<NpcObject> mNpc = BuffUnit<NpcObject>("Npc", {2, 1});
    const Ref<PlayerObject> mOther = BuffUnit<PlayerObject>("Other", {3, 1});
};

TEST_F(BuffComponentTest, ARowBeforeTheClockWaitsForTheScanAndTheScanGoesPastABuffWithoutClass) {
    Listen(ClientEventDefine::MainPanel_NpcBuffChange);
    // MainPanel_NpcBuffChange concerns the NPC that the local player has locked, so the lock is
    // needed for the count at the end.
    mRole->mLockTarget = mNpc;
    AddBuffRow(mNpc, 100, 11, kNow + 5000, 0);
    AddBuffRow(mNpc, 200, 12, kNow + 5000);
    AddBuffRow(mNpc, 300, 13, kNow + 5000);
    EXPECT_TRUE(mNpc->BuffComponent->GetAllBuffList()->IsEmpty());

    // The three rows were passed over by their handlers, and this tick must not take them either.
    // They stay in the record, so nothing is lost when the clock arrives.
    TickBuffs(mNpc);
    EXPECT_TRUE(mNpc->BuffComponent->GetAllBuffList()->IsEmpty()) << "the scan waits for the server clock";

    SyncClock();
    TickBuffs(mNpc);
    const auto buffs = mNpc->BuffComponent->GetAllBuffList();
    ASSERT_EQ(buffs->Count(), 2);
    EXPECT_EQ((*buffs)[0]->mUnitId, 11);
    EXPECT_EQ((*buffs)[0]->Lay(), 0) << "the scan keeps a layer of 0";
    EXPECT_NEAR((*buffs)[0]->ContinueTime, 5.0f, 0.5f) << "from the synced clock";
    EXPECT_EQ((*buffs)[1]->mUnitId, 13) << "a type without class does not end the scan";
    EXPECT_TRUE(mLog.Contains("buff null:"));
    EXPECT_EQ(RaisedCount(ClientEventDefine::MainPanel_NpcBuffChange), 2) << "one a scanned buff of the lock target";
}

// Follows one buff through its whole life, from added row through refresh to removed row, and
// counts the events at the end so that a doubled one would show.
TEST_F(BuffComponentTest, RowsCreateRefreshAndRemoveBuffsWithTheirEvents) {
    SyncClock();
    for (uint16_t id : {ClientEventDefine::RoleAddBuffEvent, ClientEventDefine::RoleRemoveBuffEvent,
                        ClientEventDefine::RoleBuff_SkillUI, ClientEventDefine::MainPanel_RoleBuffChange,
                        ClientEventDefine::MainPanel_NpcBuffChange})
        Listen(id);
    const int row = AddBuffRow(mRole, 100, 21, kNow + 3000, 0, -12.346f);
    // The lookup goes by the uid of the row, 21, and not by the config id 100; the explicit
    // int64_t picks that overload.
    const Shared<IBuff> buff = mRole->BuffComponent->GetBuff(int64_t{21});
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->Lay(), 1) << "a row handler makes a layer of 0 one";
    // The value loses its sign and is rounded to two decimals: -12.346 becomes 12.35.
    EXPECT_FLOAT_EQ(buff->BuffValue, 12.35f);
    EXPECT_TRUE(mRole->BuffComponent->HasBuff(100));
    // Asked by type, HasBuff returns the config id of the buff found, not a bool.
    EXPECT_EQ(mRole->BuffComponent->HasBuff(BuffType_0), 100);
    EXPECT_EQ(mRole->BuffComponent->GetBuffByConfig(100), buff);

    RecordOf(mRole, "buff_rec")->SetValue(row, 6, Word(3));
    // Two refreshes in a row, with the new layer already in the record. The handler reads the cell
    // itself, and the second call changes nothing more.
    mRole->BuffComponent->on_record_single_grid("buff_rec", row, 6);
    mRole->BuffComponent->on_record_single_grid("buff_rec", row, 6);
    EXPECT_EQ(buff->Lay(), 3);
    TickBuffs(mRole);
    EXPECT_EQ(RaisedCount(ClientEventDefine::MainPanel_RoleBuffChange), 1) << "changes between tenth frames are one";

    RemoveBuffRow(mRole, row);
    EXPECT_FALSE(mRole->BuffComponent->HasBuff(100));
    EXPECT_TRUE(buff->IsPooled());
    // The refreshes have not raised the add event again; one buff gives one add and one remove.
    EXPECT_EQ(RaisedCount(ClientEventDefine::RoleAddBuffEvent), 1);
    EXPECT_EQ(RaisedCount(ClientEventDefine::RoleRemoveBuffEvent), 1);
    EXPECT_EQ(RaisedCount(ClientEventDefine::MainPanel_NpcBuffChange), 0);

    // The record is empty by now, so row 0 does not exist. The handler logs that and carries on.
    mRole->BuffComponent->on_record_remove_row_before("buff_rec", 0);
    EXPECT_TRUE(mLog.Contains("buff_rec row unreadable:"));
}

TEST_F(BuffComponentTest, ClearingTheRecordEndsEveryBuffOfTheUnit) {
    SyncClock();
    Listen(ClientEventDefine::BuffWillLockDel);
    AddBuffRow(mNpc, 100, 31, kNow + 3000);
    AddBuffRow(mNpc, 300, 32, kNow + 3000);
    // A copy of the list, since the component's own list is emptied by the clear. It also keeps
    // both buffs alive for the pooled check.
    const List<Shared<IBuff>> before = *mNpc->BuffComponent->GetAllBuffList();
    // The rows are gone before the handler runs, so it cannot read from them which buffs to end
    // and has to go by its own list.
    RecordOf(mNpc, "buff_rec")->ClearRow();
    mNpc->BuffComponent->on_record_clear("buff_rec");
    EXPECT_TRUE(mNpc->BuffComponent->GetAllBuffList()->IsEmpty());
    EXPECT_TRUE(before[0]->IsPooled() && before[1]->IsPooled());
    // Two buffs end but only the one of type 18 is a lock, hence a single event.
    EXPECT_EQ(RaisedCount(ClientEventDefine::BuffWillLockDel), 1);
    EXPECT_FALSE(mNpc->BuffComponent->HasWillLock());
}

TEST_F(BuffComponentTest, APlayerShownAsPlaceholderIgnoresItsBuffRecord) {
    SyncClock();
    AddBuffRow(mOther, 100, 41, kNow + 3000);
    // The buff with uid 41 is made before the switch. Afterwards an added row, a removed row and a
    // cleared record are all passed over; if they were handled, the count would go to 2, 1 and 0.
    mOther->IsEmptyRes = true;
    AddBuffRow(mOther, 300, 42, kNow + 3000);
    RemoveBuffRow(mOther, 0);
    mOther->BuffComponent->on_record_clear("buff_rec");
    EXPECT_EQ(mOther->BuffComponent->GetAllBuffList()->Count(), 1);
}

// Four bad rows in turn: a value that is no number, a config id without a BuffInfo, a row whose
// cells were never set, and an index past the end. The good row after them is still taken, so a
// bad row does not block the ones that follow.
TEST_F(BuffComponentTest, BadRowsAreLoggedAndSkipped) {
    SyncClock();
    AddBuffRow(mNpc, 100, 51, kNow + 3000, 1, std::nanf(""));
    AddBuffRow(mNpc, 999, 52, kNow + 3000);
    const Shared<GameRecord> record = RecordOf(mNpc, "buff_rec");
    record->InsertRow(record->GetRowCount());
    mNpc->BuffComponent->on_record_add_row("buff_rec", record->GetRowCount() - 1, record->GetRowCount());
    mNpc->BuffComponent->on_record_add_row("buff_rec", 40, record->GetRowCount());
    AddBuffRow(mNpc, 100, 53, kNow + 3000);
    EXPECT_EQ(mNpc->BuffComponent->GetAllBuffList()->Count(), 1);
    EXPECT_TRUE(mLog.Contains("buff data null:"));
    EXPECT_TRUE(mLog.Contains("buff_rec row unreadable:"));
}

TEST_F(BuffComponentTest, TheShieldSumsItsRecordFromTheStartAndReportsChanges) {
    Listen(ClientEventDefine::Shield_Change);
    // Made with Unit and given its component by hand, because the shield record has to be in place
    // before Init runs.
    const Ref<NpcObject> npc = Unit<NpcObject>("Shielded", {9, 1});
    const Shared<GameRecord> shields = MakeRecord("damage_absorb_rec", {VarType::Int64, VarType::Int});
    for (int row : {0, 1}) {
        shields->InsertRow(row);
        // Column 0 is the shield's id and column 1 its amount, so the two rows hold 100 and 101.
        shields->SetValue(row, 0, I64(row));
        shields->SetValue(row, 1, I32(100 + row));
    }
    npc->DataObject->AddRecord2Set("damage_absorb_rec", shields);
    npc->BuffComponent = npc->Object()->AddComponent<BuffComponent>();
    npc->BuffComponent->UnitObject = npc;
    npc->BuffComponent->Init();
    EXPECT_EQ(npc->BuffComponent->GetDamageAbsorb(), 201) << "shields already there count at once";

    // The row is deleted before the handler is called, and the new sum covers what is left: 201 -
    // 100 = 101, and then 101 + 50 = 151.
    shields->DeleteRow(0);
    npc->BuffComponent->on_record_remove_row("damage_absorb_rec", 0);
    EXPECT_EQ(npc->BuffComponent->GetDamageAbsorb(), 101) << "no server clock is needed";
    shields->InsertRow(1);
    shields->SetValue(1, 0, I64(5));
    shields->SetValue(1, 1, I32(50));
    npc->BuffComponent->on_record_add_row("damage_absorb_rec", 1, 2);
    EXPECT_EQ(npc->BuffComponent->GetDamageAbsorb(), 151) << "nor for a new shield";
    // Two changes, two events: the first sum taken in Init is not reported.
    EXPECT_EQ(RaisedCount(ClientEventDefine::Shield_Change), 2);
}

TEST_F(BuffComponentTest, AnotherPlayerHidingHidesTheEffectsThatFollowItAndTheLocalPlayersStay) {
    SyncClock();
    // Only a buff whose row has mShowByUnitHide follows its unit here, so both units get that row
    // and differ just in whose unit they are.
    BuffRow(110, BuffType_0, "501")->mShowByUnitHide = true;
    AddBuffRow(mOther, 110, 1, kNow + 9000);
    AddBuffRow(mRole, 110, 2, kNow + 9000);
    // Reads the layer of the first effect object of the unit's first buff; it needs both to exist.
    const auto layerOf = [](const Ref<IUnitObject>& unit) {
        return (*(*unit->BuffComponent->GetAllBuffList())[0]->BuffGo)[0]->Layer();
    };
    for (const Ref<IUnitObject>& unit : {Ref<IUnitObject>(mOther), Ref<IUnitObject>(mRole)}) {
        unit->DataObject->UpdateProperty("RoleHide", I32(1));
        // The property alone changes nothing on the effect yet; the tick carries it over.
        TickBuffs(unit, 1);
    }
    EXPECT_EQ(layerOf(mOther), Layers::kInvisible);
    EXPECT_NE(layerOf(mRole), Layers::kInvisible);
    mOther->DataObject->UpdateProperty("RoleHide", I32(0));
    TickBuffs(mOther, 1);
    EXPECT_EQ(layerOf(mOther), Layers::kEffect);
}

// With weights 2, 2 and 5, uid 61 stays when the equal 62 arrives and gives way to 63.
TEST_F(BuffComponentTest, TheProgressBuffGivesWayOnlyToAHeavierOne) {
    SyncClock();
    for (auto [id, weight] : {std::pair{401, 2}, {402, 2}, {403, 5}}) {
        BuffRow(id, BuffType_0, "", weight)->mProgressIcon = "bar";
    }
    AddBuffRow(mRole, 401, 61, kNow + 9000);
    AddBuffRow(mRole, 402, 62, kNow + 9000);
    EXPECT_EQ(mRole->BuffComponent->GetProgressBuff()->mUnitId, 61);
    AddBuffRow(mRole, 403, 63, kNow + 9000);
    EXPECT_EQ(mRole->BuffComponent->GetProgressBuff()->mUnitId, 63);
    RemoveBuffRow(mRole, 2);
    // Removing the shown buff leaves the place empty at once. The next tick chooses among those
    // left, and of the two equal weights the earlier one wins again.
    EXPECT_FALSE(mRole->BuffComponent->GetProgressBuff());
    TickBuffs(mRole, 1);
    EXPECT_EQ(mRole->BuffComponent->GetProgressBuff()->mUnitId, 61);
}

TEST_F(BuffComponentTest, ScriptsReachEachQueryUnderItsOwnName) {
    SyncClock();
    AddBuffRow(mNpc, 300, 77, kNow + 3000);
    LuaEnvironment lua;
    lua.Globals().Set("buffs", mNpc->BuffComponent);
    // The C++ overloads need separate script names, since Lua cannot choose by argument type.
    // Config id 300 and uid 77 differ so that a query wired to the wrong overload fails, and a
    // type without a buff gives -1.
    lua.Run(R"(
        assert(buffs:HasBuff(300) == true and buffs:HasBuff(77) == false)
        assert(buffs:HasBuffType(BuffType.BuffType_18) == 300 and buffs:HasBuffType(BuffType.BuffType_3) == -1)
        assert(buffs:GetBuff(77).mBuffId == 300 and buffs:GetBuff(300) == nil)
        assert(buffs:GetBuffByConfig(300).mUnitId == 77)
        assert(buffs:HasWillLock()))",
            "queries");
}

// ---- Cooldowns

class CoolDownTest : public BuffComponentTest {
protected:
    // The cooldown tests need a clock close to the wrap of its last seven digits, so they sync to
    // kClock and not to the usual kNow.
    CoolDownTest() {
        SyncClock(kClock);
        Listen(ClientEventDefine::Role_SkillCD);
        Listen(ClientEventDefine::VertufySkillCD);
    }
    // Columns 2 and 3 hold the end and the total in milliseconds. With notify off the row is only
    // written, so that what a test then reads comes from the check it calls and not from the
    // handler.
    int AddCoolDown(int64_t type, int64_t endMs, int64_t totalMs = 5000, bool notify = true) {
        const Shared<GameRecord> record = RecordOf(mRole, "cool_down_rec");
        const int row = record->GetRowCount();
        record->InsertRow(row);
        record->SetValue(row, 0, I64(type));
        record->SetValue(row, 1, I32(0));
        record->SetValue(row, 2, I64(endMs));
        record->SetValue(row, 3, I64(totalMs));
        if (notify) mRole->BuffComponent->on_record_add_row("cool_down_rec", row, record->GetRowCount());
        return row;
    }
    // The payloads raised under `id`, as "type now end total".
    std::vector<std::string> Payloads(uint16_t id) {
        std::vector<std::string> found;
        for (const auto& [raised, argument] : mRaised) {
            if (raised != id) continue;
            const auto payload = argument.As<Shared<List<Any>>>();
            if (!payload) {
                found.push_back("none");
                continue;
            }
            found.push_back(fmt::format("{} {} {} {}", (*payload)[0].As<int64_t>(), (*payload)[1].As<float>(),
                                        (*payload)[2].As<float>(), (*payload)[3].As<float>()));
        }
        mRaised.Clear();
        return found;
    }
    // 1,800,009,999,000 ms: its last seven digits are 9,999,000.
    static constexpr int64_t kClock = 1'800'009'999'000;
};

TEST_F(CoolDownTest, RowHandlersReportEveryCooldownAndTheSlotCheckOnlyThoseWithASecondLeft) {
    // Times are sent in seconds, cut to the last seven digits of the milliseconds: now is
    // 9,999,000 or 9999, and the end 800 ms later is 9999.8. Type 555 gets no event from the
    // handler, although its cooldown is running.
    AddCoolDown(20000001, kClock + 800);
    AddCoolDown(1, kClock - 500);
    AddCoolDown(555, kClock + 9000);
    EXPECT_THAT(Payloads(ClientEventDefine::Role_SkillCD), ElementsAre("20000001 9999 9999.8 5", "1 9999 9999 5"))
        << "a past end is reported as now";

    // Nothing qualifies here: the first has 0.8 seconds left, the second is over and 555 is no
    // reported type. The event is still raised, without payload.
    mRole->BuffComponent->SetSkillCD();
    EXPECT_THAT(Payloads(ClientEventDefine::Role_SkillCD), ElementsAre("none"));
    EXPECT_TRUE(mRole->BuffComponent->InSkillCD(20000001));
    EXPECT_TRUE(mRole->BuffComponent->InSkillCD(555)) << "no type filter";
    EXPECT_FALSE(mRole->BuffComponent->InSkillCD(1));
}

// 3000 ms after kClock the last seven digits read 0,002,000, so the end is sent as 2 while now is
// 9999. Comparing the shortened numbers would take this cooldown for finished; the time left has
// to come from the full values.
TEST_F(CoolDownTest, ACooldownAcrossTheSevenDigitWrapIsStillReported) {
    AddCoolDown(1, kClock + 3000, 5000, false);
    AddCoolDown(25000000, kClock + 4000, 6000, false);
    mRole->BuffComponent->SetSkillCD();
    EXPECT_THAT(Payloads(ClientEventDefine::Role_SkillCD), ElementsAre("1 9999 2 5", "25000000 9999 3 6"));
    mRole->BuffComponent->VertifySkillCD();
    // This check reports fewer types than SetSkillCD: the cooldown of type 1 is running too but is
    // left out.
    EXPECT_THAT(Payloads(ClientEventDefine::VertufySkillCD), ElementsAre("25000000 9999 3 6"));
}

TEST_F(CoolDownTest, ClearingTheRecordIsOneEventAndAShortRowIsSkipped) {
    Listen(ClientEventDefine::Role_ClearSkillCD);
    const Shared<GameRecord> record = RecordOf(mRole, "cool_down_rec");
    // Only column 0 is filled, so the row has no end or total to read. The handler and the slot
    // check both have to pass over it.
    record->InsertRow(0);
    record->SetValue(0, 0, I64(1));
    mRole->BuffComponent->on_record_add_row("cool_down_rec", 0, 1);
    mRole->BuffComponent->SetSkillCD();
    mRole->BuffComponent->on_record_clear("cool_down_rec");
    EXPECT_EQ(RaisedCount(ClientEventDefine::Role_ClearSkillCD), 1);
    // The single event without payload comes from SetSkillCD; neither the short row nor the clear
    // raises one under this id.
    EXPECT_THAT(Payloads(ClientEventDefine::Role_SkillCD), ElementsAre("none"));
    EXPECT_TRUE(mLog.Contains("cool_down_rec row unreadable:"));
}

// ---- Threat

class ThreatTest : public BuffComponentTest {
protected:
    // Threat is tested on an NPC whose config asks for it through IsNeedHate, and the local player
    // has it locked because the share is reported for the lock target.
    ThreatTest() {
        Listen(ClientEventDefine::ShowHatePercent);
        const Shared<NpcItem> row = MakeShared<NpcItem>();
        row->IsNeedHate = true;
        NpcData::mNpcDic[kBossConfig] = row;
        mNpc->SetConfigId(kBossConfig);
        File(mNpc);
        mRole->mLockTarget = mNpc;
    }
    // Files the unit in the registry as its creation would.
    void File(const Ref<IUnitObject>& unit) {
        // The registry hands out its map as const only, so the cast is what lets a test add to it.
        const_cast<Map<ObjID, Ref<IUnitObject>>&>(mUnits->UnitObjects())[unit->Ident] = unit;
    }
    // Message 226 for the NPC with (player, threat, priority) triples.
    static VarList Hate(ObjID boss, std::initializer_list<std::tuple<ObjID, int64_t, int>> entries) {
        // Item 0 is the number of items after it and can only be set once the entries are in.
        // Three entries make 4 + 9 = 13 items and a count of 12.
        VarList message = VarList::Of(0, CustomHeader::SERVER_CSTOMMSG_NPC_HATE, boss, 0);
        for (const auto& [player, aggro, priority] : entries) {
            message.AddObject(player);
            message.AddInt64(aggro);
            message.AddInt(priority);
        }
        message.SetInt(0, message.GetCount() - 1);
        return message;
    }
    // Collects the reported shares and, like Payloads, empties the whole list of raised events.
    std::vector<float> Shares() {
        std::vector<float> found;
        for (const auto& [raised, argument] : mRaised) {
            if (raised == ClientEventDefine::ShowHatePercent) found.push_back(argument.As<float>());
        }
        mRaised.Clear();
        return found;
    }
    static constexpr int64_t kBossConfig = 7001;
    static constexpr ObjID kA{11, 1}, kB{12, 1};
};

TEST_F(ThreatTest, TheLocalPlayersShareFollowsTheTopPriority) {
    const ObjID me = mRole->Ident;
    struct Case {
        std::initializer_list<std::tuple<ObjID, int64_t, int>> entries;
        float share;
    };
    // The numbers fit a rule where a player of raised priority holds at least 0.51 and the rest is
    // divided by threat. In the second case that leaves 0.49 × 30 / 80 = 0.18375, rounded to 0.18;
    // in the fourth the top player already has 0.6, so 0.4 stays as it is.
    const Case cases[] = {
        {{{kA, 50, 0}, {me, 30, 0}, {kB, 20, 0}}, 0.3f},
        {{{kA, 50, 0}, {me, 30, 0}, {kB, 20, 1}}, 0.18f},
        {{{kA, 50, 0}, {kB, 30, 0}, {me, 20, 1}}, 0.51f},
        {{{kA, 60, 1}, {me, 40, 0}}, 0.4f},
    };
    for (const Case& each : cases) {
        CustomSystem::on_custom(Hate(mNpc->Ident, each.entries));
        // Every unit's component keeps the lists and reports, the panel's listener counts on it.
        EXPECT_THAT(Shares(), ElementsAre(each.share, each.share, each.share));
    }
    mRole->mLockTarget = nullptr;
    // Without a lock target there is no share to work out, and -1 says so. Called directly on one
    // component, it reports once.
    mRole->BuffComponent->GetHatePercent();
    EXPECT_THAT(Shares(), ElementsAre(-1.0f));
}

TEST_F(ThreatTest, EachMessageReplacesTheListAndKeepsOnlyWholeEntries) {
    // kA comes twice: the later entry stands with its threat of 30, behind kB, and the list has
    // two players, not three.
    CustomSystem::on_custom(Hate(mNpc->Ident, {{kA, 10, 0}, {kB, 20, 0}, {kA, 30, 0}}));
    const auto* list = mRole->BuffComponent->HateTablesOf(mNpc->Ident);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ((*list)[1].playerID, kA);
    EXPECT_EQ((*list)[1].playerAggro, 30);

    VarList shortened = Hate(mNpc->Ident, {{kA, 10, 0}});
    // The count is set to match the items, so the message is well formed as a whole and only its
    // last triple lacks the priority.
    shortened.AddObject(kB);
    shortened.AddInt64(99);
    shortened.SetInt(0, shortened.GetCount() - 1);
    CustomSystem::on_custom(shortened);
    // Fetched again after the message, because the message replaces the list that the earlier
    // pointer was read from.
    list = mRole->BuffComponent->HateTablesOf(mNpc->Ident);
    ASSERT_EQ(list->Count(), 1) << "a player without its priority is not read";
    EXPECT_EQ((*list)[0].playerID, kA);

    // Seven items but a count of 40: the message is refused before anything is read, and the
    // former list stays in place.
    VarList overstated = Hate(mNpc->Ident, {{kB, 5, 0}});
    overstated.SetInt(0, 40);
    CustomSystem::on_custom(overstated);
    EXPECT_EQ(mRole->BuffComponent->HateTablesOf(mNpc->Ident)->Count(), 1) << "a count beyond the items is skipped";
    EXPECT_TRUE(mLog.Contains("npc hate message malformed"));
}

TEST_F(ThreatTest, TheTopPlayerAndAPlayersThreatByName) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    // No list is held for this NPC yet, so the answer is 0 and a request goes out to the server.
    EXPECT_EQ(mRole->BuffComponent->GetHateValue(mNpc->Ident, "Other"), 0);
    // It asks while it holds no list: 226 with the boss (2, 1), written out by hand.
    EXPECT_THAT(sender->TakeHex(), ElementsAre("07020004e20000000a0200000001000000"));
    mOther->Name = "Other";
    // The message carries only ids. Filing the unit is what lets its id lead to the name asked for
    // and to the unit returned at the end.
    File(mOther);
    CustomSystem::on_custom(Hate(mNpc->Ident, {{kA, 10, 0}, {mOther->Ident, 70, 0}}));
    EXPECT_EQ(mRole->BuffComponent->GetHateValue(mNpc->Ident, "Other"), 70);
    // With a list in hand the query is answered from it, and no further request is sent.
    EXPECT_TRUE(sender->TakeHex().empty());
    EXPECT_EQ(mRole->BuffComponent->GethighestAggroPlayerID(mNpc->Ident), mOther);
}

}  // namespace
}  // namespace kage
