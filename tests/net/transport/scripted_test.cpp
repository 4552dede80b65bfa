#include <gmock/gmock.h>

#include "net/transport/var_list.h"
#include "resources/aollector.h"
#include "script/lua_environment.h"
#include "support/engine/engine_test.h"
#include "support/game/recording_sender.h"

namespace kage {
namespace {

using ScriptedTransportTest = EngineTest;

TEST_F(ScriptedTransportTest, AScriptChoosesTheWidthsOnTheWire) {
    const auto sender = RecordingSender::Install();
    LuaEnvironment().Run(R"(
        local list = VarList.GetVarList()
        list:AddFloat(2)
        GameCommand.AddObjectArgs(list, "text")
        assert(list:GetString(0) == nil and list:GetString(1) == "text")
        assert(GameCommand.SendCustom(500, 1, int64(2), 0.5, true, ObjID(5, 7), list))
        assert(GameCommand.SendCustom(501))
        assert(GameCommand.SendCustom(502, list))
        assert(not GameCommand.SendCustom(503, 1, nil, 2))
        list:Collect()
    )");
    EXPECT_THAT(sender->TakeCustoms(), testing::ElementsAre("500 1 2L 0.5d 5-7 2f 'text'", "501", "502 2f 'text'"));
}

// How many times the pool holds the list.
int TimesPooled(const VarList* list) {
    const Shared<List<Any>> waiting = Aollector::GetObjectsByType("VarList");
    int times = 0;
    for (int i = 0; waiting && i < waiting->Count(); ++i) times += (*waiting)[i].Box().get() == list;
    return times;
}

// A list that a callback hears stays its raiser's, which gives it back to the pool itself: the script hears a copy,
// which it may keep or give back, so that the pool never hands the raiser's list to another holder while the raiser
// still reads it. What the script gives back is in the pool once, however long its handles last.
TEST_F(ScriptedTransportTest, AScriptNeverGivesBackTheListOfAnotherHolder) {
    LuaEnvironment lua;
    lua.Run(R"(
        function hear(list)
            heard = list
            list:Collect()
            own = VarList.GetVarList()
            own:AddInt(8)
            own:Collect()
            own:Collect()
        end)");
    const VarList* raiser = nullptr;
    {
        const PooledVarList raised;
        raiser = raised.operator->();
        raised->AddInt(7);
        lua.Globals().Get<CallBack>("hear")(*raised);
        EXPECT_EQ(raised->GetInt(0), 7);
        EXPECT_EQ(TimesPooled(raiser), 0);
    }
    lua.Run("assert(heard:GetCount() == 0 and own:GetCount() == 0); heard, own = nil; collectgarbage()");
    EXPECT_EQ(TimesPooled(raiser), 1);
    const Shared<List<Any>> waiting = Aollector::GetObjectsByType("VarList");
    for (int i = 0; i < waiting->Count(); ++i)
        EXPECT_EQ(TimesPooled(static_cast<VarList*>((*waiting)[i].Box().get())), 1);
}

TEST_F(ScriptedTransportTest, AScriptWritesAndReadsFields) {
    EXPECT_NO_THROW(LuaEnvironment().Run(R"(
        local writer = StreamByteWriter(4)
        writer:WriteInt16(-2)
        writer:WriteString("abc")
        local reader = StreamByteReader.Load(writer:GetData(), writer:GetLength())
        assert(select(2, reader:ReadInt16()) == -2)
        assert(select(2, reader:ReadString()) == "abc")
        assert(not reader:ReadInt8())

        local list = VarList()
        assert(TextProtocal.DeocdeMessage("*YWJj", list))
        assert(list:GetUserData(0) == "abc")
    )"));
}

}  // namespace
}  // namespace kage
