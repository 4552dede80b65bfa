/*
 * Checks how the systems for records, views, custom messages and tables pass on what a receiver
 * decodes to the listeners registered with them. Messages enter through the receiver or straight
 * through on_custom, the systems choose listeners by name and owner, and an Ear notes what it
 * hears and may then throw, unregister or clear in mid-dispatch. Other tests cover readers that
 * mirror the player's rows as items, and the same registrations made from a Lua script. The
 * systems must be hooked to the receiver before its messages can reach a listener, which
 * DispatchTest does in its constructor.
 */
#include "common/global_data.h"
#include "net/model/custom_system.h"
#include "net/model/data_back_manager.h"
#include "net/model/record.h"
#include "net/model/record_system.h"
#include "net/model/table_system.h"
#include "net/model/view_system.h"
#include "net/model/world_fixture.h"
#include "script/lua_environment.h"
#include "support/game/recording_sender.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One listener for all four systems. Each callback becomes a short line, so a test can compare
// what was heard, how often and in which order.
struct Ear : Tracked, IRecord, IDataView, ITable {
    std::vector<std::string> heard;
    // Runs at the end of each call. Left unset it does nothing, as for mThird, which adds no error
    // to the log.
    Action reaction;

    // The line is stored before the reaction runs, so a call whose reaction throws still counts as
    // heard, and a reaction can look at the size of the list to tell which call it is in.
    void Hear(std::string what) {
        heard.push_back(std::move(what));
        reaction();
    }
    void on_record_add_row(const std::string& name, int row, int rows) override {
        Hear(fmt::format("{} +{} {}", name, row, rows));
    }
    void on_view_add(const std::string& view, const std::string& item) override { Hear(view + "/" + item); }
    void on_table_change(const std::string& name, const VarList&, int row, int rows, int cols, int start) override {
        Hear(fmt::format("{} {} {}x{} at {}", name, row, rows, cols, start));
    }
    // Index 0 holds the argument count and index 1 the message id, so index 2 is the first
    // argument proper.
    void OnCustom(const VarList& args) { Hear(std::to_string(args.GetInt(2))); }
};

class DispatchTest : public ReplicatedWorldTest {
protected:
    // The base class has built the world by now, so listeners start with the messages of the test
    // itself. The second object is there to show that its changes do not reach the player's
    // listeners.
    DispatchTest() {
        RecordSystem::RegistCallback(mReceiver, true);
        ViewSystem::RegistCallback(mReceiver, true);
        CustomSystem::RegistCallback(mReceiver, true);
        TableSystem::RegistCallback(true);
        Receive(ServerMessage(106).Arrival(kOther, 0));
    }

    // Builds the player's unit by hand, with the same ident and data object as the replicated
    // player, and makes it the manager's role. Until a test calls this, the player exists as data
    // only.
    Ref<RoleObject> GivePlayerAUnit() {
        const Ref<RoleObject> role = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
        role->Ident = kPlayer;
        role->DataObject = mClient->GetCurrentPlayer();
        return Spawn<UnitObjectManager>()->mRoleObject = role;
    }

    Ear mFirst, mSecond, mThird;
};

TEST_F(DispatchTest, ListenersHearOnlyTheirOwnersTable) {
    mClient->CreateView("7", 1)->AddViewObj("1");
    RecordSystem::RegistRecordCallback("bag", &mFirst, "7-1");
    // The same listener under the same name and owner counts once: mFirst hears a single line
    // below.
    RecordSystem::RegistRecordCallback("bag", &mFirst, "7-1");
    RecordSystem::RegistViewObjRecordCallback("7", "1", "bag", &mSecond);
    RecordSystem::RegistViewRecordCallback("7", "bag", &mThird);
    RecordSystem::RegistSceneRecordCallback("bag", &mThird);
    AddRows(0, kOther, 0, "a");
    // Each kind gets one row more than the one before, so the row count tells the owners apart.
    // mThird listens to the scene and the view, and hears 3 rows from the one and 4 from the
    // other.
    for (int kind = 0; kind < 4; ++kind) AddRows(kind, kPlayer, 0, std::string(kind + 1, 'a'));
    EXPECT_THAT(mFirst.heard, ElementsAre("bag +0 1"));
    EXPECT_THAT(mSecond.heard, ElementsAre("bag +0 2"));
    EXPECT_THAT(mThird.heard, ElementsAre("bag +0 3", "bag +0 4"));
}

// Item 1 reaches all three: the first removes itself, the second throws, and the third is still
// called. On item 2 the second clears the system before it throws, so the third misses that call,
// and item 3 finds nobody left.
TEST_F(DispatchTest, ARemovalOrAThrowCostsNoOtherListenerItsCallButAClearDoes) {
    for (Ear* ear : {&mFirst, &mSecond, &mThird}) ViewSystem::RegistViewCallback("2", ear);
    mFirst.reaction = [this] { ViewSystem::UnRegistViewCallback("2", &mFirst); };
    mSecond.reaction = [this] {
        if (mSecond.heard.size() > 1) ViewSystem::Clear();
        throw Error("boom");
    };
    for (int item = 1; item <= 3; ++item) Receive(ServerMessage(113).I16(2).I16(item).I32(0).I16(0));
    EXPECT_THAT(mFirst.heard, ElementsAre("2/1"));
    EXPECT_THAT(mSecond.heard, ElementsAre("2/1", "2/2"));
    EXPECT_THAT(mThird.heard, ElementsAre("2/1"));
    EXPECT_THAT(mLog.Errors(),
                ElementsAre("view 2: a listener threw Error: boom", "view 2: a listener threw Error: boom"));
}

// The handler takes itself out and puts itself back while its message is being dispatched. A
// dispatch that walked the live list could meet the new entry and call it again without end; here
// each of the two messages is heard once.
TEST_F(DispatchTest, AHandlerThatRegistersItselfAnewFromItsOwnMessageIsNotCalledAgainByIt) {
    const OnCustom renew{&mFirst, &Ear::OnCustom};
    CustomSystem::RegistCustomCallback(99, renew);
    mFirst.reaction = [&] {
        CustomSystem::UnRegistCustomCallback(99, renew);
        CustomSystem::RegistCustomCallback(99, renew);
    };
    for (int message = 1; message <= 2; ++message) Receive(ServerMessage(124).I16(2).U8(4).I32(99).U8(4).I32(message));
    EXPECT_THAT(mFirst.heard, ElementsAre("1", "2"));
}

TEST_F(DispatchTest, WaitingListenersJoinThoseOfThePlayer) {
    // There is no unit for the player yet, so these two registrations wait under the flag until
    // ReplaceSelfFlagIdent gives them the player's ident.
    RecordSystem::RegistRecordCallback("bag", &mFirst, RecordSystem::SELF_FLAG);
    RecordSystem::RegistRecordCallback("bag", &mSecond, RecordSystem::SELF_FLAG);
    const Ref<RoleObject> role = GivePlayerAUnit();
    // With the unit in place mSecond registers once more while its first registration still waits.
    // Joining the two must not double it, so it hears one call.
    RecordSystem::RegistRecordCallback("bag", &mSecond, RecordSystem::SELF_FLAG);
    RecordSystem::ReplaceSelfFlagIdent(role);
    AddRows(0, kPlayer, 0, "a");
    EXPECT_EQ(mFirst.heard.size(), 1u);
    EXPECT_EQ(mSecond.heard.size(), 1u);
}

TEST_F(DispatchTest, BothReadersMirrorThePlayersRowsInOrder) {
    struct Typed : Record<std::string> {
        using Record::Record;
        void ReadItemData(int row, std::string& item, const GameSceneObj& owner) override {
            item = owner.QueryRecordString("bag", row, 0);
        }
    };
    // The item travels inside an Any that holds a shared pointer, so ReadItemData fills it by
    // writing through the pointer and leaves the Any itself alone.
    struct Untyped : RecordBase {
        using RecordBase::RecordBase;
        Any GetDataItem() override { return MakeShared<std::string>(); }
        void ReadItemData(int row, const Any& item, Shared<GameSceneObj> owner) override {
            *item.As<Shared<std::string>>() = owner->QueryRecordString("bag", row, 0);
        }
    };
    GivePlayerAUnit();
    AddRows(0, kPlayer, 0, "ad");
    Typed typed("bag", true);
    Untyped untyped("bag", nullptr);
    EXPECT_EQ(typed.QueryData(), 2);
    EXPECT_EQ(untyped.QueryData(), 2);

    // Traced through both readers, "ad" becomes "abcd" here, "abCd" when row 2 is set and "bCd"
    // when row 0 goes. The rows and the clear of the other object in between must change nothing.
    AddRows(0, kPlayer, 1, "bc");
    AddRows(0, kOther, 0, "x");
    Receive(ServerMessage(119).U8(0).Id(kOther).I16(kBag));
    Receive(ServerMessage(118).U8(0).Id(kPlayer).I16(kBag).I16(1).I16(2).U8(0).Text("C"));
    Receive(ServerMessage(117).U8(0).Id(kPlayer).I16(kBag).I16(0));
    std::string items;
    for (const Shared<std::string>& item : typed.Data()) items += *item;
    for (const Any& item : *untyped.Data()) items += *item.As<Shared<std::string>>();
    EXPECT_EQ(items, "bCdbCd");
}

TEST_F(DispatchTest, ABindingTellsOfEachChangeUntilACallbackDropsIt) {
    auto binding = std::make_unique<Record<int>>("bag", true);
    std::string changes;
    bool drop = false;
    // Registered first, so that when it destroys the binding the second callback is still due for
    // the same change. The dispatch has to end there without touching the binding again.
    binding->RegistCallback([&](RecordMode, Record<int>&, Shared<int>, int) {
        if (drop) binding = nullptr;
    });
    binding->RegistCallback([&](RecordMode mode, Record<int>&, Shared<int> item, int row) {
        // Writes the mode's letter, the row and a "!" when there is no item. A clear has neither
        // row nor item and gives "C-1!".
        changes += fmt::format("{}{}{} ", "IARUC"[static_cast<int>(mode)], row, item ? "" : "!");
    });
    AddRows(0, kPlayer, 0, "ab");
    Receive(ServerMessage(118).U8(0).Id(kPlayer).I16(kBag).I16(1).I16(1).U8(0).Text("B"));
    // The first removal leaves one row, so the second names a row that no longer exists. It is
    // logged and no callback is told, which is why R1 appears once.
    for (int twice = 0; twice < 2; ++twice) Receive(ServerMessage(117).U8(0).Id(kPlayer).I16(kBag).I16(1));
    EXPECT_TRUE(mLog.Contains("Clinet List Length =  1 but Server send RemoveAt 1"));
    Receive(ServerMessage(119).U8(0).Id(kPlayer).I16(kBag));
    drop = true;
    AddRows(0, kPlayer, 0, "cd");
    // The rows "cd" add nothing, because the binding is gone before the second callback's turn.
    EXPECT_EQ(changes, "A0 A1 U1 R1 C-1! ");
}

TEST_F(DispatchTest, OnlyTheQuestionAboutTheDeviceIsAnswered) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    const Ref<DataBackManager> manager = Spawn<DataBackManager>();
    for (const int question : {0, 1}) manager->OnCustomMsg(VarList::Of(2, 503, question));
    // Two questions go in and one reply comes out; a second reply would make the match fail.
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("568 1 '" + GlobalData::DeviceUID() + "' 'Android'"));
}

TEST_F(DispatchTest, AScriptBuildsAConnectionAndListensToIt) {
    // The first round gives one entry per listener: 2/9 from the new view, 77 read from the row as
    // it is added, 88 from the table's first value and t from the custom handler. All four then
    // unregister, so the second round sends the same messages and adds nothing. A failed assert in
    // the script surfaces here as an exception.
    EXPECT_NO_THROW(LuaEnvironment().Run(R"(
        local client, receiver = GameClient(), GameReceiver()
        receiver:SetGameClient(client)
        RecordSystem.RegistCallback(receiver, true)
        ViewSystem.RegistCallback(receiver, true)
        CustomSystem.RegistCallback(receiver, true)
        TableSystem.RegistCallback(true)
        local function receive(...)
            local message = string.pack(...)
            receiver:ProcessMsg(message, #message)
        end

        local heard, ear = {}, {}
        function ear:on_create_view(view, capacity) heard[#heard + 1] = view .. "/" .. capacity end
        function ear:on_record_add_row(name, row)
            heard[#heard + 1] = client:GetView("2"):QueryRecordInt(name, row, 0)
        end
        function ear:on_table_add(name, args, rows, cols, start) heard[#heard + 1] = args:GetInt(start) end
        local function onCustom(args) heard[#heard + 1] = args:GetString(2) end
        ViewSystem.RegistViewCallback("2", ear)
        RecordSystem.RegistViewRecordCallback("2", "bag", ear)
        TableSystem.RegistTableCallback("t", ear)
        CustomSystem.RegistCustomCallback(60, onCustom)

        receive("<Bi2zi2B", 103, 1, "bag", 1, 3)
        for round = 1, 2 do
            receive("<Bi2i2i2", 110, 2, 9, 0)
            receive("<BBi4i4i2i2i2i4", 116, 3, 2, 0, 0, 0, 1, 77)
            receive("<Bi2Bi4Bs4Bi4Bi4Bi4", 124, 5, 4, 60, 8, "t\0", 4, 1, 4, 1, 4, 88)
            ViewSystem.UnRegistViewCallback("2", ear)
            RecordSystem.UnRegistViewRecordCallback("2", "bag", ear)
            TableSystem.UnRegistTableCallback("t", ear)
            CustomSystem.UnRegistCustomCallback(60, onCustom)
        end
        assert(table.concat(heard, " ") == "2/9 77 88 t", table.concat(heard, " "))
    )"));
    EXPECT_THAT(mLog.Errors(), IsEmpty());
}

TEST_F(DispatchTest, ACustomHandlerThatThrowsCostsTheOthersNothing) {
    // The doubled registration of mFirst counts once, as the single logged error shows.
    for (Ear* ear : {&mFirst, &mFirst, &mSecond}) CustomSystem::RegistCustomCallback(99, {ear, &Ear::OnCustom});
    mFirst.reaction = [] { throw Error("boom"); };
    Receive(ServerMessage(124).I16(2).U8(4).I32(99).U8(4).I32(1));
    // A handler is found by its listener and method, so an equal pair built anew removes it.
    CustomSystem::UnRegistCustomCallback(99, {&mFirst, &Ear::OnCustom});
    // The id is sent with 64 bits this time and still finds the handler registered for 99.
    Receive(ServerMessage(124).I16(2).U8(5).I64(99).U8(4).I32(2));
    EXPECT_THAT(mFirst.heard, ElementsAre("1"));
    EXPECT_THAT(mSecond.heard, ElementsAre("1", "2"));
    EXPECT_THAT(mLog.Errors(), ElementsAre("custom message 99: a listener threw Error: boom"));
}

TEST_F(DispatchTest, ATablesChangesWaitForItsColumns) {
    TableSystem::RegistTableCallback("rank", &mFirst);
    // Eight arguments follow the count: the message number, the table, the row 3 and five values
    // from index 4 on. With 2 columns they make 5 / 2 = 2 whole rows and the fifth value is left
    // over, hence "2x2 at 4".
    const VarList change = VarList::Of(8, 6, "rank", 3, 1, 2, 3, 4, 5);
    CustomSystem::on_custom(change);
    EXPECT_THAT(mFirst.heard, IsEmpty());
    // A table of 0 columns must not be divided by, and its change is reported as 0x0.
    for (const int columns : {2, 0}) {
        CustomSystem::on_custom(VarList::Of(4, 60, "rank", 0, columns));
        CustomSystem::on_custom(change);
    }
    EXPECT_THAT(mFirst.heard, ElementsAre("rank 3 2x2 at 4", "rank 3 0x0 at 4"));
}

}  // namespace
}  // namespace kage
