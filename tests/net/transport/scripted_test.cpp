#include <gmock/gmock.h>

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
