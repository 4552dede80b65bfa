// From framed bytes to the listener, a numeric update allocates nothing and costs much the same in a crowded scene.
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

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

// The updates counted; kept out of line so that the instruction counter can tell them apart.
[[gnu::noinline]] void CountedUpdates(Scene& scene) { scene.Pump(); }

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // `--count N` pumps the updates to a client of N objects alone, for the instruction counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Scene scene(std::stoi(argv[2]));
        scene.Pump();
        CountedUpdates(scene);
        return 0;
    }
    // An update's work, counted in instructions, holds the target: the crowded client's objects meet the other work's
    // in the shared cache, so on a loaded machine its time grows with the load, and not with the code. The time, in
    // which the cache's misses show, is printed beside it.
    const std::optional<double> fewCounted = CountedInstructions("CountedUpdates", {"--count", "50"});
    const std::optional<double> manyCounted = CountedInstructions("CountedUpdates", {"--count", "5000"});
    if (!fewCounted || !manyCounted) return 1;
    Scene few(50);
    Scene many(5'000);
    // The two take turns, so that both meet the same load.
    const Turns timed = InTurn([&few] { few.Pump(); }, [&many] { many.Pump(); });
    fmt::print(
        "property_update: {:.0f} instructions an update with 50 objects, {:.0f} with 5000; the time {:.2f} as "
        "much\n",
        *fewCounted / kUpdates, *manyCounted / kUpdates,
        timed.Median([](double few, double many) { return many / few; }));
    ReportAtMost("property_update", *manyCounted / *fewCounted, 1.5);
    ReportAtMost("property_update.allocations", AllocationsIn([&many] { many.Pump(); }), 0);
    return BenchmarkStatus();
}
