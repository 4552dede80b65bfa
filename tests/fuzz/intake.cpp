// Any stream from the game server leaves the world consistent and the intake ready for the next message. The first
// byte of an input gives the size of the pieces in which the rest arrives, and whether the simple protocol is on.
// Links: net/model/game_*.cpp net/model/recv_*.cpp net/model/*_system.cpp net/model/internal/*.cpp
// Links: net/transport/compact_forms.cpp net/transport/framing.cpp net/transport/o*.cpp net/transport/packet_lz.cpp
// Links: net/transport/s*.cpp net/transport/tools.cpp net/transport/var*.cpp resources/aollector.cpp
// Long inputs from the start, since libFuzzer would otherwise grow them too slowly to reach a batch or a large block
// within the runs that CI gives it. The seeds compressed_* and long_* are such inputs.
// Options: -len_control=0
#include <algorithm>

#include "base/log.h"
#include "fuzzer.h"
#include "net/model/custom_system.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/model/game_record.h"
#include "net/model/record_system.h"
#include "net/model/table_system.h"
#include "net/model/view_system.h"
#include "net/transport/framing.h"
#include "support/game/server_message.h"

namespace kage {
namespace {

// The player and item 1 of view 1 go by the same id, so that one byte turns a message for one into one for the other.
constexpr ObjID kOwner{1, 1};
constexpr int kWireTypes = 9;
constexpr int kOwnerKinds = 4;

// A property of each type, a record "bag" of a text and a number and one "all" with every type, a scene with the
// player, a view with two items, and a row of "bag" for each kind of owner.
std::vector<ServerMessage> Opening() {
    ServerMessage properties(102);
    properties.I16(kWireTypes);
    for (int type = 1; type <= kWireTypes; ++type) properties.Name(std::to_string(type)).U8(type);
    ServerMessage records(103);
    records.I16(2).Name("bag").I16(2).U8(7).U8(2).Name("all").I16(8);
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 9}) records.U8(type);

    std::vector<ServerMessage> messages = {properties,
                                           records,
                                           ServerMessage(104).Id(kOwner).I32(0).I16(0),
                                           ServerMessage(106).Arrival(kOwner, 0),
                                           ServerMessage(110).I16(1).I16(9).I16(0),
                                           ServerMessage(113).I16(1).I16(1).I32(0).I16(0),
                                           ServerMessage(113).I16(1).I16(2).I32(0).I16(0)};
    for (int kind = 0; kind < kOwnerKinds; ++kind)
        messages.push_back(ServerMessage(116).U8(kind).Id(kOwner).I16(0).I16(0).I16(1).Text("a").I16(1));
    return messages;
}

// Calls `visit` with each entry of a list that `fill` makes.
template <class Owner, class Fill, class Visit>
void ForEach(const Owner& owner, Fill fill, Visit visit) {
    static const VarList kNoArguments;
    const Shared<VarList> list = VarList::GetVarList();
    (owner.*fill)(kNoArguments, list);
    for (int index = 0; index < list->GetCount(); ++index) visit(list->At(index));
    list->Collect();
}

void CheckRows(const GameObj& owner) {
    ForEach(owner, &GameObj::GetRecordList, [&](const Var& name) {
        const Shared<GameRecord> record = owner.GetGameRecordByName(name.Text());
        for (const Shared<VarList>& row : *record->GetRowSet())
            Check(row->GetCount() <= record->GetColcount(), "a row fits its table");
    });
}

void CheckWorld(const GameClient& client) {
    const GameScene& scene = *client.GetCurrentScene();
    CheckRows(scene);
    ForEach(scene, &GameScene::GetSceneObjList, [&](const Var& id) {
        Check(scene.GetSceneObj(id.GetObject())->GetObjId() == id.GetObject(), "an object is found by its own id");
        CheckRows(*scene.GetSceneObj(id.GetObject()));
    });
    ForEach(client, &GameClient::GetViewList, [&](const Var& ident) {
        const GameView& view = *client.GetView(ident.Text());
        CheckRows(view);
        ForEach(view, &GameView::GetViewObjList, [&](const Var& slot) {
            Check(view.GetViewObjByIdent(slot.Text())->Ident() == slot.Text(), "an item is found in its own slot");
            CheckRows(*view.GetViewObjByIdent(slot.Text()));
        });
    });
}

class Connection : public Tracked, public IRecord, public IDataView, public ITable {
public:
    Connection() {
        mReceiver->SetGameClient(mClient);
        RecordSystem::RegistCallback(mReceiver, true);
        ViewSystem::RegistCallback(mReceiver, true);
        CustomSystem::RegistCallback(mReceiver, true);
        TableSystem::RegistCallback(true);
        RecordSystem::RegistRecordCallback("bag", this, kOwner.ToString());
        RecordSystem::RegistSceneRecordCallback("bag", this);
        RecordSystem::RegistViewRecordCallback("1", "bag", this);
        RecordSystem::RegistViewObjRecordCallback("1", "1", "bag", this);
        ViewSystem::RegistViewCallback("1", this);
        TableSystem::RegistTableCallback("t", this);

        static const std::vector<ServerMessage> kOpening = Opening();
        for (const ServerMessage& message : kOpening) mReceiver->Intake().HandleMessage(message.bytes);
        Check(mAdds == kOwnerKinds, "the opening reaches every listener");
    }

    void Receive(ByteView piece) {
        while (const auto frame = mFrames.Next(piece)) {
            // A copy, so that a read past the message is caught.
            mReceiver->Intake().HandleMessage(Bytes(frame->message.begin(), frame->message.end()));
        }
    }

    void Run(ByteView stream, size_t pieceSize, bool isSimple) {
        mReceiver->SetSimpleProtocal(isSimple);
        for (size_t start = 0; start < stream.size(); start += pieceSize)
            Receive(stream.subspan(start, std::min(pieceSize, stream.size() - start)));

        // Ends whatever frame was begun, even after a lone EE.
        Receive(Bytes{0, 0xEE, 0xEE});
        CheckWorld(*mClient);

        int code = 0;
        mReceiver->RegisterCallBack(SocketEvent::E_ON_ERROR_CODE, [&](const VarList& args) { code = args.GetInt(0); });
        Receive(Bytes{136, 42, 0, 0, 0, 0xEE, 0xEE});
        Check(code == 42, "the next message is handled");
    }

    void on_record_add_row(const std::string&, int, int) override { ++mAdds; }

private:
    const Shared<GameClient> mClient = MakeShared<GameClient>();
    const Shared<GameReceiver> mReceiver = MakeShared<GameReceiver>();
    FrameReader mFrames;
    int mAdds = 0;
};

}  // namespace

void Fuzz(ByteView input) {
    if (input.empty()) return;
    // The intake logs and survives whatever is thrown, which would hide a bad index or a null reference.
    Log::SetSink([](LogLevel, std::string_view line) {
        Check(!line.starts_with("ExcuteEvent: handler exception") && !line.starts_with("AgentEx"), "nothing throws");
    });
    Connection().Run(input.subspan(1), 1 + input[0] / 2, input[0] % 2);
}

}  // namespace kage
