// A receiver that knows a small schema and stands in a scene with the player.
#pragma once

#include <gmock/gmock.h>

#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"
#include "support/game/server_message.h"

namespace kage {

class ReplicatedWorldTest : public EngineTest {
protected:
    static constexpr ObjID kPlayer{7, 1};
    static constexpr ObjID kOther{8, 0xFFFFFFFF};
    enum Property { kLevel, kJob, kName, kWide, kHp };
    // Its columns are a text and a 16-bit number.
    static constexpr int kBag = 0;

    ReplicatedWorldTest() {
        mReceiver->SetGameClient(mClient);
        Receive(ServerMessage(102)
                    .I16(5)
                    .Name("Level")
                    .U8(1)
                    .Name("Job")
                    .U8(2)
                    .Name("Name")
                    .U8(7)
                    .Name("Wide")
                    .U8(8)
                    .Name("Hp")
                    .U8(4));
        Receive(ServerMessage(103).I16(2).Name("bag").I16(2).U8(7).U8(2).Name("void").I16(0));
        Receive(ServerMessage(104).Id(kPlayer).I32(0).I16(0));
        Receive(ServerMessage(106).Arrival(kPlayer, 0));
    }

    void Receive(const ServerMessage& message) { mReceiver->ProcessMsg(message.bytes, std::ssize(message.bytes)); }

    // Adds rows of the bag to an owner; each has one letter of `names`.
    void AddRows(int kind, ObjID owner, int row, std::string_view names) {
        ServerMessage message(116);
        message.U8(kind).Id(owner).I16(kBag).I16(row).I16(std::ssize(names));
        for (const char& name : names) message.Text({&name, 1}).I16(name);
        Receive(message);
    }

    LogCapture mLog;
    const Shared<GameClient> mClient = MakeShared<GameClient>();
    Shared<GameReceiver> mReceiver = MakeShared<GameReceiver>();
};

}  // namespace kage
