// From framed bytes to the listener, a numeric update allocates nothing and costs much the same in a crowded scene.
#include "../tests/support/game/server_message.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/transport/framing.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

constexpr int kUpdates = 5'000;

ObjID IdOf(int object) { return {static_cast<uint32_t>(object + 1), 77}; }

// A client that knows `objects` objects, and a stream of updates to them.
struct Scene {
    explicit Scene(int objects) {
        receiver->SetGameClient(MakeShared<GameClient>());
        Receive(ServerMessage(102).I16(3).Name("Level").U8(3).Name("HpRatio").U8(3).Name("MoveSpeed").U8(5).bytes);
        Receive(ServerMessage(104).Id(IdOf(0)).I32(0).I16(0).bytes);
        for (int i = 0; i < objects; ++i) {
            Receive(ServerMessage(106).Arrival(IdOf(i), 3).I16(0).I32(1).I16(1).I32(100).I16(2).F32(5).bytes);
        }
        // A prime stride visits every object, in no order that the cache could follow.
        for (int i = 0; i < kUpdates; ++i) {
            AppendFrame(stream, ServerMessage(109).U8(0).Id(IdOf(i * 1'013 % objects)).I16(1).I16(1).I32(i).bytes);
        }
        receiver->RegisterCallBack(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE,
                                   [](const VarList& args) { benchmark::DoNotOptimize(args.GetObject(0)); });
    }

    void Receive(ByteView message) { receiver->ProcessMsg(message, std::ssize(message)); }

    void Pump() {
        ByteView input = stream;
        while (const auto frame = frames.Next(input)) Receive(frame->message);
    }

    Shared<GameReceiver> receiver = MakeShared<GameReceiver>();
    Bytes stream;
    FrameReader frames;
};

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    Scene few(50);
    Scene many(5'000);
    // The two take turns, so that both meet the same load.
    const Turns timed = InTurn([&few] { few.Pump(); }, [&many] { many.Pump(); });
    ReportAtMost("property_update", timed.Median([](double few, double many) { return many / few; }), 1.5);
    ReportAtMost("property_update.allocations", AllocationsIn([&many] { many.Pump(); }), 0);
    return BenchmarkStatus();
}
