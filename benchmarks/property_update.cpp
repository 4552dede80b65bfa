// From framed bytes to the listener, a numeric update allocates nothing and costs much the same in a crowded scene.
#include "../tests/support/game/server_message.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/transport/framing.h"
#include "support/measure.h"

namespace kage {
namespace {

constexpr int kUpdates = 5'000;

struct Cost {
    double seconds;
    size_t allocations;
};

ObjID IdOf(int object) { return {static_cast<uint32_t>(object + 1), 77}; }

Cost Measure(int objects) {
    const Shared<GameReceiver> receiver = MakeShared<GameReceiver>();
    receiver->SetGameClient(MakeShared<GameClient>());
    const auto receive = [&](ByteView message) { receiver->ProcessMsg(message, std::ssize(message)); };
    receive(ServerMessage(102).I16(3).Name("Level").U8(3).Name("HpRatio").U8(3).Name("MoveSpeed").U8(5).bytes);
    receive(ServerMessage(104).Id(IdOf(0)).I32(0).I16(0).bytes);
    for (int i = 0; i < objects; ++i) {
        receive(ServerMessage(106).Arrival(IdOf(i), 3).I16(0).I32(1).I16(1).I32(100).I16(2).F32(5).bytes);
    }

    // A prime stride visits every object, in no order that the cache could follow.
    Bytes stream;
    for (int i = 0; i < kUpdates; ++i) {
        AppendFrame(stream, ServerMessage(109).U8(0).Id(IdOf(i * 1'013 % objects)).I16(1).I16(1).I32(i).bytes);
    }
    receiver->RegisterCallBack(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE,
                               [](const VarList& args) { benchmark::DoNotOptimize(args.GetObject(0)); });

    FrameReader frames;
    const std::function<void()> pump = [&] {
        ByteView input = stream;
        while (const auto frame = frames.Next(input)) receive(frame->message);
    };
    return {SecondsPerCall(pump), AllocationsIn(pump)};
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    const Cost few = Measure(50);
    const Cost many = Measure(5'000);
    ReportAtMost("property_update", many.seconds / few.seconds, 1.5);
    ReportAtMost("property_update.allocations", many.allocations, 0);
    return BenchmarkStatus();
}
